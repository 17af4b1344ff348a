// Tutorial lines of episode 1, stages 1 and 2, by language.
#include "game/drawing/tutorial_text.h"

#include "game/core/game_globals.h"
#include "game/drawing/font_text.h"

namespace {

constexpr int LanguageCount = 3;
// Rows are stages 1 and 2 (indexed by Stage - 1); columns are the languages 0 to 2.
constexpr const char* TutorialLines[2][LanguageCount] = {
    {"Press the spacebar to drop a bomb and dig a hole.",
     "Appuyez sur espace pour deposer une bombe et creusez un trou.",
     "Presione el espaciador para tirar bombas para hacer agujeros"},
    {"Press the spacebar to drop a bomb and kill the ennemy.",
     "Appuyez sur espace pour deposer une bombe et tuer l'ennemi.",
     "Presione el espaciador para tirar bombas para hacer agujeros"},
};

}  // namespace

void DrawTutorialText() {
  // Only episode 1's first two stages have a line, which keeps Stage - 1 at 0 or 1 below.
  if (Episode != 1 || (Stage != 1 && Stage != 2)) return;
  // Any other Language draws nothing instead of indexing past a row.
  if (Language < 0 || Language >= LanguageCount) return;
  DrawFontString(30, 20, TutorialLines[Stage - 1][Language]);
}
