#ifndef UPDATER_UPDATERTEXTS_H
#define UPDATER_UPDATERTEXTS_H

// What the updater tells the player, in the status label and its alerts.
namespace UpdaterTexts {
constexpr const char* kReading = "正在读取资源...";
constexpr const char* kNoNetwork = "请开启网络";
constexpr const char* kNoNetworkError = "开启网络";
constexpr const char* kAlertTitle = "提示";
constexpr const char* kAlertOK = "OK";
constexpr const char* kAskOptionalUpdate = "是否优化资源?";
constexpr const char* kAcceptUpdate = "确定";
constexpr const char* kDeclineUpdate = "取消";
constexpr const char* kUpdateDone = "完成资源优化";
constexpr const char* kUpdateFailed = "优化失败,重新读取资源...";
constexpr const char* kUnpacking = "亲，正在玩命解压中，不消耗流量噢，么么哒";
constexpr const char* kPercent = "%";
constexpr const char* kEnterGame = "进入游戏";
// A version configuration the updater cannot read: the game goes on with what is installed.
constexpr const char* kConfigurationRefused = "资源配置有误,使用当前资源";
// A notice without a title and a body is not shown.
constexpr const char* kNoticeRefused = "公告内容有误";
// The channel text handed to the shell's login.
constexpr const char* kLoginChannel = "otherChannel";
}

#endif
