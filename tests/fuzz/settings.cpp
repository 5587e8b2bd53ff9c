// The deployment settings of settings.json.
#include "Fuzz.h"
#include "engine/platform/DeploymentSettings.h"
#include "engine/platform/JsonReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  try {
    const DeploymentSettings settings(fuzz::Text(data, size));
    // The values read are dropped: what matters is that reading them ends normally or in a
    // JsonError that names the file.
    settings.DeveloperControls();
    settings.Text("links/storeHost");
  } catch (const JsonError& error) {
    fuzz::ExpectNamed(error, "settings.json");
  }
  return 0;
}
