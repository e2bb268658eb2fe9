#ifndef UPDATER_DOWNLOADOBJ_H
#define UPDATER_DOWNLOADOBJ_H

#include "host/net/HTTPRequest.h"

#include <memory>
#include <string>

// One class in two roles: the record of one file to fetch (made with object(), never started
// itself), holding its main and backup address and one request for each, and those requests
// (made with requestWithURL for one address). The version check fetches its two small files
// through records; the downloader keeps one record per resource archive.
class DownLoadObj : public host::HTTPRequest
{
public:
    static std::shared_ptr<DownLoadObj> object();
    static std::shared_ptr<DownLoadObj> requestWithURL(const std::string& url);
    explicit DownLoadObj(const std::string& url);

    // On a request: it finished successfully. On a record: one of its requests had
    // succeeded when the record was last examined.
    bool isSucess = false;
    std::string mainURL;
    // Empty when there is none.
    std::string backupURL;
    // The last count of backupDownloadCount that still allows a try: three tries at most.
    static constexpr int kLastBackupTry = 2;

    // Tries made on the backup address.
    int backupDownloadCount = 0;
    // Where the downloaded file is saved.
    std::string filePath;
    std::shared_ptr<DownLoadObj> rmainRequst;
    std::shared_ptr<DownLoadObj> rbackupRequst;
};

#endif
