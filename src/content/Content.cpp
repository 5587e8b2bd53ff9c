#include "content/Content.h"

#include "engine/Engine.h"

namespace quillon {

void InstallContent(Engine&) {}

void LaunchGame(Engine& engine) {
  InstallContent(engine);
  engine.LoadScene("Splash");
}

}  // namespace quillon
