// trevolian against the stand-in score service on loopback, reached as the machine's configured HTTP
// proxy: the service's rows are on the title screen and saved as the local score file.
#include <gtest/gtest.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "tests/e2e/program_frames.h"
#include "tests/e2e/program_run.h"

namespace {

// The game only asks the service when a non-loopback interface is up.
bool MachineLooksOnline() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool online = false;
  for (ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    unsigned int state = entry->ifa_flags;
    online |= entry->ifa_addr != nullptr && (state & IFF_UP) && (state & IFF_RUNNING) && !(state & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return online;
}

// The score_service program with the given rows; its port is read from its first line of output.
class ServiceProcess {
 public:
  explicit ServiceProcess(const char* rows[]) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      std::vector<const char*> argv = {QUARVEL_SCORE_SERVICE};
      for (const char** row = rows; *row != nullptr; ++row) argv.push_back(*row);
      argv.push_back(nullptr);
      execv(argv[0], const_cast<char* const*>(argv.data()));
      _exit(127);
    }
    close(out[1]);
    const std::string line = ReadLineWithin(out[0], StartUpDeadlineMs);
    close(out[0]);
    if (line.rfind("port ", 0) == 0) port_ = std::stoi(line.substr(5));
  }
  ~ServiceProcess() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  int Port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = -1;
};

constexpr Area FirstNameArea = {195, 277, 90, 16};  // where row 1's name stands

TEST(TrevolianOnlineTest, TitleShowsTheServicesNamesAndSavesThem) {
  if (!MachineLooksOnline()) GTEST_SKIP() << "no network interface up: the game would not ask the service";
  const char* rows[] = {"ZARA:5000", "YVES:4000", nullptr};
  ServiceProcess service(rows);
  ASSERT_GT(service.Port(), 0);
  ProgramRun run;
  run.SetEnvironment("http_proxy", "http://127.0.0.1:" + std::to_string(service.Port()));
  run.SetEnvironment("no_proxy", "");
  ASSERT_TRUE(run.Start(false));
  // The table is fetched and saved during start-up, before the title shows.
  const std::filesystem::path scores = run.Folder() / "scores.txt";
  EXPECT_TRUE(WaitUntil([&] { return std::filesystem::exists(scores); }, StartUpDeadlineMs))
      << "the fetched table was not saved";
  const Frame title = run.WaitForTitle();
  ASSERT_FALSE(title.Empty());
  EXPECT_GT(CountDiffering(title, run.Picture("pres"), FirstNameArea), 40) << "no name drawn in the first row";
}

}  // namespace
