#include "Game/Screens/DownloadedFile.h"

#include "Engine/Utility/PlatformUtil.h"
#include "Game/Network/CustomHttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool storeDownloadedFile(engine::HttpResponse* response, const std::string& path, int64_t expectedSize) {
    const std::vector<char>& data = *response->getResponseData();
    if (expectedSize > 0 && static_cast<int64_t>(data.size()) != expectedSize) {
        engine::log("download of %s has %zu bytes, expected %lld", path.c_str(), data.size(),
                    static_cast<long long>(expectedSize));
        return false;
    }
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out.write(data.data(), static_cast<std::streamsize>(data.size()));
        if (!out) {
            engine::log("cannot write %s", temporary.c_str());
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        engine::log("cannot move the download into %s", path.c_str());
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool anyToFetch(const std::vector<std::string>& paths, const std::string& refetched) {
    for (const std::string& path : paths)
        if (!fileExists(path) || path == refetched) return true;
    return false;
}

void beginDownloads(unsigned& index) {
    index = 0;
    PlatformUtil::createResFolder();
    CustomHttpClient::getInstance()->resetTotalRecv();
}

bool sendNextDownload(const DownloadList& list, unsigned& index, bool count,
                      const std::function<bool(const std::string&)>& present, const char* tag, engine::Ref* target,
                      engine::SEL_HttpResponse selector) {
    for (;; count = true) {
        if (index >= list.paths.size() || index >= list.urls.size() || index >= list.sizes.size()) {
            engine::log("[DOWNLOAD_RES]Reset app");
            return false;
        }
        const std::string& path = list.paths[index];
        if (present(path)) {
            engine::log("[DOWNLOAD_RES]exist file %s", path.c_str());
            if (count) CustomHttpClient::getInstance()->addTotalRecv(list.sizes[index]);
            ++index;
            continue;
        }
        engine::log("[DOWNLOAD_RES]download file %s", path.c_str());
        auto* request = engine::HttpRequest::create();
        request->setUrl(list.urls[index]);
        request->setRequestType(engine::HttpRequest::Type::GET);
        request->setTag(tag);
        request->setResponseCallback(target, selector);
        CustomHttpClient::getInstance()->send(request);
        return true;
    }
}

bool storeCurrentDownload(const DownloadList& list, unsigned index, engine::Ref* answer) {
    auto* response = dynamic_cast<engine::HttpResponse*>(answer);
    return response && response->isSucceed() && response->getResponseCode() == 200 && index < list.paths.size() &&
           index < list.sizes.size() && storeDownloadedFile(response, list.paths[index], list.sizes[index]);
}
