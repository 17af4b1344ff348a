// Ogg Vorbis writer of the sound tool: variable bit rate, quality 0.5, one logical stream.
#include "tools/sounds/ogg_writer.h"

#include <cstdio>
#include <vector>

#include <vorbis/vorbisenc.h>

#include "tools/sounds/pcm16.h"

namespace {

const int ChunkSamples = 1024;

class OggFile {
 public:
  // Opens in binary write mode and truncates any existing file; if the open fails, file_ stays
  // null and Open reports it.
  explicit OggFile(const std::string& path) : file_(std::fopen(path.c_str(), "wb")) {}
  ~OggFile() {
    if (file_) std::fclose(file_);
  }
  bool Open() const { return file_ != nullptr; }
  // ok_ is sticky: after one failed write, the short-circuit skips all later writes, and every
  // later Put and Close returns false.
  bool Put(const ogg_page& page) {
    ok_ = ok_ && std::fwrite(page.header, 1, page.header_len, file_) == static_cast<size_t>(page.header_len) &&
          std::fwrite(page.body, 1, page.body_len, file_) == static_cast<size_t>(page.body_len);
    return ok_;
  }
  bool Close() {
    // Clearing file_ keeps the destructor from closing the stream a second time.
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return ok_ && closed;
  }

 private:
  std::FILE* file_;
  bool ok_ = true;
};

struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

// Hands every finished block to the stream and writes every full page (all pages when flushing).
bool Drain(Encoder& enc, OggFile& out, bool flush) {
  ogg_packet packet;
  ogg_page page;
  // Each block the analyser can cut from the buffered audio is analysed and passed through bitrate
  // management, and its finished packets go into the Ogg stream.
  while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
    vorbis_analysis(&enc.block, nullptr);
    vorbis_bitrate_addblock(&enc.block);
    while (vorbis_bitrate_flushpacket(&enc.dsp, &packet)) ogg_stream_packetin(&enc.stream, &packet);
  }
  // pageout gives a page only once enough data fills one, while flush forces out whatever is
  // buffered, even a partial page.
  while (flush ? ogg_stream_flush(&enc.stream, &page) : ogg_stream_pageout(&enc.stream, &page)) {
    if (!out.Put(page)) return false;
  }
  return true;
}

}  // namespace

bool WriteOgg(const std::string& path, const synth::Signal& samples, int serial, const std::string& title) {
  Encoder enc;
  // Sets up one channel at synth::SampleRate and VBR quality 0.5. This must come before
  // vorbis_analysis_init, which reads this info.
  if (vorbis_encode_init_vbr(&enc.info, 1, synth::SampleRate, 0.5f) != 0) return false;
  vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  ogg_stream_init(&enc.stream, serial);

  OggFile out(path);
  if (!out.Open()) return false;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &commentHeader);
  ogg_stream_packetin(&enc.stream, &codeHeader);
  if (!Drain(enc, out, true)) return false;  // the headers get pages of their own

  std::vector<int16_t> pcm = ToPcm16(samples);
  // Audio goes in chunks of at most ChunkSamples: 2500 samples go in as 1024, 1024 and 452, with
  // pages written as they fill.
  for (size_t done = 0; done < pcm.size(); done += ChunkSamples) {
    size_t count = std::min<size_t>(ChunkSamples, pcm.size() - done);
    float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
    // ToPcm16 clips exactly as the WAV writer does; dividing by 32768 maps the result back into
    // [-1, 1) on channel 0.
    for (size_t i = 0; i < count; ++i) buffer[0][i] = pcm[done + i] / 32768.0f;
    vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
    if (!Drain(enc, out, false)) return false;
  }
  // Writing zero samples marks the end of input, so the analyser releases its last blocks for the
  // final flush.
  vorbis_analysis_wrote(&enc.dsp, 0);
  if (!Drain(enc, out, true)) return false;
  return out.Close();
}
