#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tw {

/// A real HTTPS server on a free loopback port, with a self-signed certificate made on the spot. It gives every
/// request the same answer, from a thread of its own.
class HttpsServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        bool held = false;                        ///< Sent only after `release`.
        std::string certified_for = "127.0.0.1";  ///< Any other address makes the certificate the wrong one.
    };

    explicit HttpsServer(Answer answer);
    ~HttpsServer();

    /// "127.0.0.1:port". Once the server is gone, nothing listens there.
    std::string host() const;
    /// The certificate as a PEM file, for `HttpOptions::ca_file`.
    std::string ca_file() const;
    /// The path and query of each GET received so far.
    std::vector<std::string> requests() const;
    void release();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace tw
