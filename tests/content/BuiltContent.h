#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/sound/SoundManager.h"
#include "support/ScreenTest.h"

namespace quillon {

/// Every registered template and scene, built on a full-screen shelf where nothing of it comes to life.
class BuiltContent : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Found now, before the scenes on the shelf bring services of their own.
    SoundManager::Instance();
    Node& shelf = panel->Child("Shelf").Stretched();
    shelf.SetActive(false);
    for (const std::string& path : game.engine().templates().Paths()) {
      try {
        built.emplace_back(path, &Instantiate(path, shelf));
      } catch (const std::exception& error) {
        ADD_FAILURE() << path << " does not build: " << error.what();
      }
    }
  }

  /// The components of that kind, each with the path of the template that holds it.
  template <class T>
  std::vector<std::pair<std::string, T*>> All() const {
    std::vector<std::pair<std::string, T*>> found;
    for (const auto& [path, root] : built) {
      for (T* component : root->GetAllInChildren<T>()) found.emplace_back(path, component);
    }
    return found;
  }

  std::vector<std::pair<std::string, Node*>> built;
};

}  // namespace quillon
