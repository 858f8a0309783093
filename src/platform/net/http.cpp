/*
 * Runs HTTPS requests on one libcurl multi handle, which moves on only while poll() is being
 * called. get() prepares a transfer and files it under its easy handle. poll() drives the
 * transfers and passes those that end to finish(), which turns each into a reply. A request that
 * cannot start puts its failed reply in the same list, so callers learn of both outcomes through
 * poll().
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <filesystem>
#include <map>
#include <utility>

namespace tw {
namespace {

/// One request under way. libcurl holds its address, so it stays where it is made.
struct Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    int id = 0;
    std::size_t max_body_size = 0;
    std::string body;
};

/// Taking less than was offered makes libcurl end the transfer.
std::size_t take_body(char* data, std::size_t /*always_one*/, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    // The body never outgrows the limit, so this subtraction cannot wrap. With a limit of 65536
    // and 65000 bytes held, 536 more fit and 537 end the transfer.
    if (size > transfer.max_body_size - transfer.body.size()) return 0;
    transfer.body.append(data, size);
    return size;
}

void choose_trusted_certificates(CURL* handle, const std::string& ca_file) {
    if (!ca_file.empty()) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, ca_file.c_str());
        // Without this, a built-in certificate folder would be trusted besides the given file.
        curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        return;
    }
    // Parsing the system's whole bundle takes several frames. From its folder only the one needed is read.
    char* folder = nullptr;
    std::error_code ignored;
    if (curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder) == CURLE_OK && folder != nullptr &&
        std::filesystem::is_directory(folder, ignored)) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    }
}

class HttpsClient final : public Http {
public:
    explicit HttpsClient(HttpOptions options) : options_(std::move(options)) {}
    HttpsClient(const HttpsClient&) = delete;
    HttpsClient& operator=(const HttpsClient&) = delete;

    ~HttpsClient() override {
        // Easy handles must leave the multi handle before it is cleaned up. They are freed
        // afterwards, when the map itself is destroyed.
        for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
        if (multi_ != nullptr) curl_multi_cleanup(multi_);
    }

    int get(const std::string& url) override {
        const int id = ++last_id_;
        if (!start(id, url)) ended_.emplace_back().id = id;
        return id;
    }

    std::vector<HttpReply> poll() override {
        // A filed transfer implies that multi_ exists, so this check also keeps a null handle from
        // libcurl before the first request.
        if (!transfers_.empty()) {
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // Removing the handle in finish() invalidates the message, so its handle and
                // result are passed by value and it is not read again.
                if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
            }
        }
        return std::exchange(ended_, {});
    }

private:
    bool start(int id, const std::string& url) {
        // libcurl is never shut down again: a name look-up that we gave up on may still be running in its thread.
        static const bool library_ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!library_ready) return false;
        if (multi_ == nullptr) multi_ = curl_multi_init();

        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->max_body_size = options_.max_body_size;
        transfer->handle.reset(curl_easy_init());
        CURL* const handle = transfer->handle.get();
        if (multi_ == nullptr || handle == nullptr) return false;

        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up to end.
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, take_body);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
        choose_trusted_certificates(handle, options_.ca_file);
        // The transfer is filed only once libcurl has accepted it. On failure the local pointer
        // frees it, and the map holds nothing that finish() will never see.
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) return false;
        transfers_.emplace(handle, std::move(transfer));
        return true;
    }

    void finish(CURL* handle, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // The status is read and the handle detached while the transfer still lives, because its
        // destruction at the end of this function frees the handle.
        curl_multi_remove_handle(multi_, handle);
        const std::unique_ptr<Transfer> transfer = std::move(transfers_.extract(handle).mapped());
        // Integer division keeps the hundreds: 204 gives 2 and passes, while 301 gives 3 and fails
        // even though the transfer itself went well.
        const bool completed = result == CURLE_OK && status / 100 == 2;
        ended_.push_back({transfer->id, completed, completed ? std::move(transfer->body) : std::string()});
    }

    HttpOptions options_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers_;
    std::vector<HttpReply> ended_;
    int last_id_ = 0;
};

}  // namespace

std::unique_ptr<Http> make_https_client(HttpOptions options) {
    return std::make_unique<HttpsClient>(std::move(options));
}

}  // namespace tw
