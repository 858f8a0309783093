/*
 * Answers HTTPS requests on loopback, one connection at a time, so that tests can run a real
 * client against it. The constructor makes a key and certificate, opens the listener and only then
 * starts the thread, which loops in `run` and handles each connection in `serve`. Connections do
 * not block: `finish` retries a TLS call and sleeps in `wait_for`, which looks at `stopping` every
 * few milliseconds, so the destructor can end the thread. The test's thread and the server's share
 * `requests` under a mutex and two atomic flags; the rest of the state is fixed before the thread
 * starts.
 */
#include "support/https_server.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace tw {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void require(bool succeeded, const char* what) {
    if (!succeeded) throw std::runtime_error(std::string("the test server cannot ") + what);
}

Owned<X509> make_certificate(EVP_PKEY* key, const std::string& address) {
    Owned<X509> certificate(X509_new(), X509_free);
    X509* const x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    X509_gmtime_adj(X509_getm_notBefore(x), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Tumblewick tests"), -1, -1, 0);
    // Issuer and subject are the same name, copied once the subject is complete, so a client given
    // this certificate as its CA can check the server against it.
    X509_set_issuer_name(x, X509_get_subject_name(x));
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), X509_EXTENSION_free);
    // `X509_sign` returns the signature's length, so success is a value above 0. It comes last
    // because the signature covers what was set before.
    require(names && X509_add_ext(x, names.get(), -1) == 1 && X509_sign(x, key, EVP_sha256()) > 0,
            "make a certificate");
    return certificate;
}

}  // namespace

struct HttpsServer::State {
    Answer answer;
    Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
    // `mkstemp` replaces the six X's in place, so from `certify` on this is the real file's name.
    std::string ca_file = std::filesystem::temp_directory_path() / "tumblewick-ca-XXXXXX";
    int listener = -1;
    int port = 0;

    std::atomic<bool> released = false;
    std::atomic<bool> stopping = false;
    std::mutex requests_mutex;
    std::vector<std::string> requests;
    std::thread thread;

    void certify() {
        const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const Owned<X509> certificate = make_certificate(key.get(), answer.certified_for);
        require(SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1) == 1, "use its key");
        const Owned<BIO> file(BIO_new_fd(::mkstemp(ca_file.data()), BIO_CLOSE), BIO_free_all);
        require(PEM_write_bio_X509(file.get(), certificate.get()) == 1, "write its certificate");
    }

    void listen() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        // Port 0 in the zeroed address lets the system choose a free one, which `getsockname` then
        // reads back.
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        require(::bind(listener, generic, size) == 0 && ::listen(listener, 8) == 0 &&
                    ::getsockname(listener, generic, &size) == 0,
                "listen");
        port = ntohs(address.sin_port);
    }

    void run() {
        // A client that hangs up must not end the test program.
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);

        while (wait_for(listener, POLLIN)) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (connection < 0) continue;
            serve(connection);
            ::close(connection);
        }
    }

    void serve(int connection) {
        const Owned<SSL> tls(SSL_new(context.get()), SSL_free);
        SSL_set_fd(tls.get(), connection);
        SSL_set_accept_state(tls.get());

        std::string request;
        // The end of the headers may be split between two reads, so the search covers the whole
        // text so far. The first read also does the TLS handshake.
        while (request.find("\r\n\r\n") == std::string::npos) {
            std::array<char, 1024> block{};
            const int count = finish(tls.get(), [&] { return SSL_read(tls.get(), block.data(), block.size()); });
            if (count <= 0) return;
            request.append(block.data(), static_cast<std::size_t>(count));
        }
        if (!request.starts_with("GET ")) return;
        {
            const std::scoped_lock lock(requests_mutex);
            // For "GET /a?b=1 HTTP/1.1" the next space is at 10, so 6 characters from 4 are kept:
            // "/a?b=1".
            requests.push_back(request.substr(4, request.find(' ', 4) - 4));
        }

        // The request is already recorded here, so a test can see it arrive before it calls
        // `release`. The flag stays set, so later requests are not held.
        while (answer.held && !released) {
            if (stopping) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::string response = "HTTP/1.1 " + std::to_string(answer.status) +
                                     " \r\nConnection: close\r\nContent-Length: " + std::to_string(answer.body.size()) +
                                     "\r\n\r\n" + answer.body;
        // OpenSSL wants a repeated write to pass the same buffer, which `response` does by
        // outliving the retries.
        finish(tls.get(), [&] { return SSL_write(tls.get(), response.data(), static_cast<int>(response.size())); });
    }

    /// Repeats a TLS call until it no longer has to wait for the client.
    template <class Call>
    int finish(SSL* tls, Call call) {
        while (true) {
            const int result = call();
            const int error = SSL_get_error(tls, result);
            if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) return result;
            // Reads as well as writes may need either direction, so the error and not the call
            // picks the event. 0 means the server is stopping, and `serve` then gives up.
            if (!wait_for(SSL_get_fd(tls), error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT)) return 0;
        }
    }

    /// False when the server is told to stop first.
    bool wait_for(int socket, short event) const {
        pollfd watched{socket, event, 0};
        while (!stopping) {
            if (::poll(&watched, 1, 5) > 0) return true;
        }
        return false;
    }
};

HttpsServer::HttpsServer(Answer answer) : state_(std::make_unique<State>()) {
    ::setenv("no_proxy", "127.0.0.1", 1);  // A developer's proxy could not reach this server.
    state_->answer = std::move(answer);
    state_->certify();
    state_->listen();
    state_->thread = std::thread(&State::run, state_.get());
}

HttpsServer::~HttpsServer() {
    // The flag comes before the join, which would otherwise not return, and the listener is closed
    // only when the thread no longer polls it.
    state_->stopping = true;
    state_->thread.join();
    ::close(state_->listener);
    ::unlink(state_->ca_file.c_str());
}

std::string HttpsServer::host() const {
    return "127.0.0.1:" + std::to_string(state_->port);
}

std::string HttpsServer::ca_file() const {
    return state_->ca_file;
}

std::vector<std::string> HttpsServer::requests() const {
    const std::scoped_lock lock(state_->requests_mutex);
    return state_->requests;
}

void HttpsServer::release() {
    state_->released = true;
}

}  // namespace tw
