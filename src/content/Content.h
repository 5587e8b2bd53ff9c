#pragma once

namespace quillon {

class Engine;

/// Registers every scene and template with the engine, and ties the core services to the rest of the game.
void InstallContent(Engine& engine);

/// Installs the content and asks for the first scene.
void LaunchGame(Engine& engine);

}  // namespace quillon
