#pragma once
// The receiver of one file download (CDownloadFile). It is told on the main thread. A handler
// that goes away withdraws from the downloader in its destructor, so it is never told after it
// has been destroyed.
enum class DownloadResult : int {
    SUCCESS = 0,     // the whole file is at its path
    ERROR = 1,       // the transfer failed; nothing is at the path
    WRITE_ERROR = 2, // the file could not be written; nothing is at the path
};

class IDownloadHandler {
public:
    virtual void onFinishDownload(DownloadResult result, const char* url, const char* filePath) = 0;
    virtual ~IDownloadHandler();
};
