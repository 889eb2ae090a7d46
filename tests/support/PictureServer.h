#pragma once
// The information server serving a few tiny pictures under /img/<name>, for the pictures
// fetched by address and the file downloader.
#include "support/AppFixture.h"
#include "support/ClientProbe.h"
#include "support/LoopbackServer.h"
#include "support/PictureBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace pictures_testing {

inline const std::string& samplePng() {
    static const std::string bytes = testing_support::pngBytes(6, 4);
    return bytes;
}
inline const std::string& sampleJpeg() {
    static const std::string bytes = testing_support::jpegBytes(8, 5);
    return bytes;
}

// "ok.png" and "ok.jpg" (6 x 4 and 8 x 5), "junk" (text), "cut.png" (the PNG, half sent),
// "big.png" (12 x 10); every other name is a 404.
inline std::string pictureScenario() {
    using testing_support::hexOf;
    const std::string half = std::to_string(samplePng().size() / 2);
    return std::string(R"({"images": {"ok.png": {"hex": ")") + hexOf(samplePng()) + R"("}, "ok.jpg": {"hex": ")" +
           hexOf(sampleJpeg()) + R"("}, "junk": {"text": "<html>not a picture</html>"}, "cut.png": {"hex": ")" +
           hexOf(samplePng()) + R"(", "truncate": )" + half + R"(}, "big.png": {"hex": ")" +
           hexOf(testing_support::pngBytes(12, 10)) + R"("}}})";
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

// On top of the given fixture (AppFixture, or one that starts the Java side first).
template <class Base> class PictureLoopbackOn : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        server = std::make_unique<testing_support::LoopbackServer>("info_server.py", pictureScenario());
        ASSERT_TRUE(server->started());
    }
    void TearDown() override {
        Base::TearDown();
        server.reset();
    }
    std::string url(const std::string& name) const {
        return "http://127.0.0.1:" + std::to_string(server->port()) + "/img/" + name;
    }
    // GET requests the server saw for that picture.
    int requestsFor(const std::string& name) const { return server->countLines("REQ GET /img/" + name); }
    // Every picture request the server saw, in order.
    std::vector<std::string> pictureRequests() const {
        server->sync();
        std::vector<std::string> names;
        for (const std::string& line : server->lines())
            if (line.rfind("REQ GET /img/", 0) == 0) names.push_back(line.substr(13));
        return names;
    }

    std::unique_ptr<testing_support::LoopbackServer> server;
};

using PictureLoopback = PictureLoopbackOn<testing_support::AppFixture>;

} // namespace pictures_testing
