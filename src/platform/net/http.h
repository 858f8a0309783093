#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tw {

/// How a request ended.
struct HttpReply {
    int id = 0;              ///< What `Http::get` returned for it.
    bool completed = false;  ///< A trusted server gave a whole, successful (2xx) answer within the limits.
    std::string body;        ///< Empty unless completed.
};

/// Fetches web pages in the background. No call waits for the network, and neither does the destructor.
class Http {
public:
    virtual ~Http() = default;

    /// Starts a request and gives its identifier, which is above 0. Every request gets exactly one reply.
    virtual int get(const std::string& url) = 0;
    /// Moves the requests on and gives those that have ended. Call it once a frame.
    virtual std::vector<HttpReply> poll() = 0;
};

struct HttpOptions {
    std::string ca_file;  ///< The only certificates to trust, as a PEM file. Empty means the system's.
    std::size_t max_body_size = std::size_t{64} * 1024;
    std::chrono::milliseconds timeout{10'000};
};

/// The real client. It speaks HTTPS only, follows no redirect, and costs nothing until its first request.
std::unique_ptr<Http> make_https_client(HttpOptions options = {});

}  // namespace tw
