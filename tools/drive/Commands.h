#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace quillon {

class Driver;

/// Runs one line of the driver's command language, and answers {"ok":true,...} or {"ok":false,"error":"..."}.
nlohmann::ordered_json RunCommand(Driver& driver, const std::string& line);

}  // namespace quillon
