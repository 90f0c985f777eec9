/*
 * Wraps one libcurl easy handle as a request that runs while frames go by. The constructor
 * configures the handle and gives it to the HttpPool, whose callback stores the result code;
 * IsDone tests for that code, and Response waits for it frame by frame before it hands over the
 * body or throws. An option that libcurl refuses sets the result at once, so such a request never
 * reaches the pool and fails in Response.
 */
#include "engine/net/http_request.h"

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/net/http_pool.h"

namespace engine {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long mostRedirects = 5;
constexpr long connectSeconds = 10;

}  // namespace

// It lives on the heap because libcurl keeps pointers to it and to the body in its options. The
// handle is declared last and so destroyed first, while the header list and body it refers to
// still exist.
struct HttpRequest::Transfer {
    HttpOptions options;
    HttpResponse response;
    std::optional<CURLcode> result;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> handle{nullptr, curl_easy_cleanup};

    // The value goes through a variadic call, so T must be exactly what the option expects: a
    // long, a curl_off_t or a pointer. That is why the callers write 1L and not 1.
    template <class T>
    void Set(CURLoption option, T value) {
        // A limit that the library does not take must not be passed over.
        if (const CURLcode code = curl_easy_setopt(handle.get(), option, value)) {
            result = code;
        }
    }

    curl_off_t Count(CURLINFO what) const {
        curl_off_t count = 0;
        curl_easy_getinfo(handle.get(), what, &count);
        return count;
    }

    // Returning less than count makes libcurl end the transfer with CURLE_WRITE_ERROR, which
    // Response reports as a body over the limit. A body of exactly sizeLimit bytes still passes.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + count > transfer.options.sizeLimit) {
            return 0;
        }
        transfer.response.body.append(bytes, count);
        return count;
    }

    void Configure();
};

void HttpRequest::Transfer::Configure() {
    Set(CURLOPT_URL, options.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, allowedProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    // libcurl reads 0 as no time limit, so the least is 1 ms: a timeout of 0.0004 s gives 0.4, cut
    // to 0, raised to 1.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(options.timeout * 1000)));
    Set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
    Set(CURLOPT_NOSIGNAL, 1L);
    // Without this, cancelling a request waits for its name lookup.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    if (options.url.starts_with("http://127.0.0.1:")) {
        Set(CURLOPT_NOPROXY, "*");
    }
    if (options.method == "GET") {
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, mostRedirects);
    } else {
        Set(CURLOPT_CUSTOMREQUEST, options.method.c_str());
        // libcurl does not copy the body, and the explicit size lets it contain zero bytes.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options.body.size()));
        Set(CURLOPT_POSTFIELDS, options.body.data());
        // A large body would otherwise wait for the server's leave to be sent.
        options.headers.emplace_back("Expect:");
    }
    for (const std::string& header : options.headers) {
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, headers.get());
}

HttpRequest::HttpRequest(HttpOptions options) : _transfer(std::make_unique<Transfer>()) {
    // The pool comes first because its constructor runs curl_global_init, which has to precede
    // curl_easy_init.
    HttpPool& pool = Service<HttpPool>();
    _transfer->options = std::move(options);
    _transfer->handle.reset(curl_easy_init());
    _transfer->Configure();
    if (!IsDone()) {
        pool.Add(_transfer->handle.get(), [this](CURLcode result) { _transfer->result = result; });
    }
}

HttpRequest::~HttpRequest() {
    // At shutdown the pool may be gone already, and asking for it must not make a new one. The
    // handle leaves the pool here, before _transfer cleans it up.
    if (HttpPool* pool = ExistingService<HttpPool>()) {
        pool->Remove(_transfer->handle.get());
    }
}

bool HttpRequest::IsDone() const {
    return _transfer->result.has_value();
}

size_t HttpRequest::BytesSent() const {
    return _transfer->Count(CURLINFO_SIZE_UPLOAD_T);
}

float HttpRequest::DownloadProgress() const {
    if (_transfer->result == CURLE_OK) {
        return 1;
    }
    const auto length = static_cast<float>(_transfer->Count(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    // libcurl gives -1 for an unknown length, which yields 0 here. With 300 of 1200 bytes in, the
    // result is 0.25.
    return length > 0 ? static_cast<float>(_transfer->Count(CURLINFO_SIZE_DOWNLOAD_T)) / length : 0;
}

Task<HttpResponse> HttpRequest::Response() {
    while (!IsDone()) {
        co_await NextFrame();
    }
    if (_transfer->result == CURLE_WRITE_ERROR) {
        throw NetworkError(fmt::format("the response is larger than {} bytes", _transfer->options.sizeLimit));
    }
    if (_transfer->result != CURLE_OK) {
        throw NetworkError(curl_easy_strerror(*_transfer->result));
    }
    long status = 0;
    curl_easy_getinfo(_transfer->handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _transfer->response.status = static_cast<int>(status);
    co_return std::move(_transfer->response);
}

std::string UrlEncode(std::string_view text) {
    // Given a length of 0, curl_easy_escape would call strlen on text that need not end in a zero
    // byte. Otherwise "a b/c" becomes "a%20b%2Fc".
    if (text.empty()) {
        return "";
    }
    const std::unique_ptr<char, void (*)(void*)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}

}  // namespace engine
