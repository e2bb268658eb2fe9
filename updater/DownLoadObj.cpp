/*
 * Both factories go through the one constructor; a record from object() hands HTTPRequest an empty
 * address.
 */
#include "updater/DownLoadObj.h"

std::shared_ptr<DownLoadObj> DownLoadObj::object()
{
    return std::make_shared<DownLoadObj>("");
}

std::shared_ptr<DownLoadObj> DownLoadObj::requestWithURL(const std::string& url)
{
    return std::make_shared<DownLoadObj>(url);
}

DownLoadObj::DownLoadObj(const std::string& url)
    : host::HTTPRequest(url)
{}
