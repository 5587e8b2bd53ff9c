#pragma once

#include <memory>
#include <string>

namespace quillon {

/// A GET in flight. It advances whenever it is asked, and never blocks; destroying it abandons the transfer.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;
  /// Lets the transfer advance, and tells whether it has ended, well or badly.
  virtual bool IsDone() = 0;
  /// Empty unless the transfer failed or the server answered with an error status.
  virtual const std::string& Error() const = 0;
  virtual const std::string& Body() const = 0;
};

class HttpClient {
 public:
  /// Starts a GET of an http or https address; any other address ends with an error.
  std::unique_ptr<HttpRequest> Get(const std::string& url);
};

}  // namespace quillon
