/*
 * Runs a GET on curl's multi interface, which moves a transfer only as far as it can go without
 * waiting. Get builds a CurlRequest, whose constructor sets the options and gives the first push;
 * after that each IsDone call drives it, and Receive gathers the reply in body_. Nothing runs
 * between calls, so a request that is not polled stands still.
 */
#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <new>

namespace quillon {
namespace {

constexpr std::size_t kMostBodyBytes = 8 << 20;

class CurlRequest final : public HttpRequest {
 public:
  explicit CurlRequest(const std::string& url) {
    if (!easy_ || !multi_) throw std::bad_alloc();
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, abandoning a request waits for its name look-up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body_);
    curl_multi_add_handle(multi_.get(), easy);
    IsDone();
  }

  // The easy handle must leave the multi handle before either is freed.
  ~CurlRequest() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  bool IsDone() override {
    // The message that tells of the end can be read only once, so the outcome is kept.
    if (done_) return true;
    int count = 0;
    if (const CURLMcode result = curl_multi_perform(multi_.get(), &count); result != CURLM_OK) {
      error_ = curl_multi_strerror(result);
      done_ = true;
    } else if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      if (message->data.result != CURLE_OK) error_ = curl_easy_strerror(message->data.result);
      done_ = true;
    }
    return done_;
  }

  const std::string& Error() const override { return error_; }
  const std::string& Body() const override { return body_; }

 private:
  static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than were offered makes curl end the transfer with a write error, so a
    // body past 8 MiB fails; what came before stays in body_.
    if (body.size() + size > kMostBodyBytes) return 0;
    body.append(data, size);
    return size;
  }

  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
  bool done_ = false;
  std::string error_;
  std::string body_;
};

}  // namespace

std::unique_ptr<HttpRequest> HttpClient::Get(const std::string& url) { return std::make_unique<CurlRequest>(url); }

}  // namespace quillon
