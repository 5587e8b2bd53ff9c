#pragma once

#include "engine/scene/Templates.h"

namespace quillon {

// Each of these adds the scenes and templates of one topic; `InstallContent` calls them all.

void RegisterFlyCoin(Templates& templates);
void RegisterSplash(Templates& templates);
void RegisterResetAsk(Templates& templates);

}  // namespace quillon
