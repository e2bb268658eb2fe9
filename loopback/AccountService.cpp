/*
 * Plays the server side of an account and payment protocol from memory, with replies that a caller
 * can script. A request enters at respond, is held against the rule of its path by checkRequest,
 * and is then answered by a scripted reply, the payment book or the account book, in that order.
 * Refused requests are answered and recorded as well. m_mutex guards the scripts, the record and
 * the account book; bookReply holds it while the private reply methods and their helpers run, so
 * these must not lock it again. Until an account is added, the book gives only the fixed success
 * replies of the rule table.
 */
#include "loopback/AccountService.h"

#include "host/crypto/Base64.h"
#include "host/crypto/DES.h"
#include "host/crypto/MD5.h"
#include "host/foundation/NSJSONSerialization.h"

#include <algorithm>
#include <set>

namespace loopback {

namespace {

// What the protocol says of one path: the keys of its sign text in order, the body keys
// outside the sign, and the service that serves it.
struct PathRule
{
    // The order matters: checkRequest joins the sign text in exactly this sequence.
    std::vector<std::string> signKeys;
    std::vector<std::string> unsignedKeys;
    // Used by successReply; the replies made from the account book name their own status.
    std::string success;
    Json::Value successData;
};

std::vector<std::string> withTail(std::vector<std::string> keys)
{
    for (const char* key : {"ext", "version", "ip", "mac", "imei"})
    {
        keys.push_back(key);
    }
    return keys;
}

Json::Value members(std::initializer_list<std::pair<const char*, const char*>> entries)
{
    Json::Value object(Json::objectValue);
    for (const auto& entry : entries)
    {
        object[entry.first] = entry.second;
    }
    return object;
}

const std::map<std::string, PathRule>& rules()
{
    // Built once, at the first call, and not changed afterwards, so callers may keep references
    // and iterators into it.
    static const std::map<std::string, PathRule> s_rules = [] {
        std::map<std::string, PathRule> table;
        const std::vector<std::string> head = {"appId", "type"};
        // account({"mobile"}) gives appId, type, mobile, ext, version, ip, mac, imei.
        auto account = [&](std::vector<std::string> middle) {
            std::vector<std::string> keys = head;
            keys.insert(keys.end(), middle.begin(), middle.end());
            return withTail(keys);
        };
        const Json::Value session = members({{"sid", "SID-LOGIN"}});
        // Has packageName and no "ext", so its keys are written out instead of going through the
        // account helper.
        table["/init"] = {{"appId", "type", "packageName", "version", "ip", "mac", "imei"},
                          {},
                          "VXCSH_000",
                          members({{"showSMZ", "SMZ_000"}})};
        table["/login/v3/nlogin"] = {account({"account", "password"}), {}, "VXDL_000", session};
        table["/register/v2/prer"] = {
            account({}), {}, "VXZCXX_000", members({{"uid", "U100"}, {"account", "vx100"}})};
        table["/register/v2/r"] = {
            account({"uid", "password", "newAccount"}), {}, "VXZC_000", session};
        table["/register/v2/g"] = {account({"uid", "password", "newAccount"}),
                                   {},
                                   "VXBD_000",
                                   members({{"account", "vx100"}, {"sid", "SID-BOUND"}})};
        table["/register/g"] = {account({"password"}),
                                {},
                                "VXYKZC_000",
                                members({{"account", "guest100"}, {"sid", "SID-GUEST"}})};
        table["/register/v2/rvcode"] = {
            account({"mobile"}), {}, "VXZCYZ_000", Json::Value(Json::objectValue)};
        table["/register/v2/mr"] = {
            account({"mobile", "vcode", "password"}), {}, "VXZC_000", session};
        table["/retrievePwd/a"] = {account({"account"}),
                                   {},
                                   "VXZHMM_000",
                                   members({{"phone", "138****0000"}, {"email", ""}})};
        table["/retrievePwd/b"] = {
            account({"account", "resetType"}), {}, "VXZHMM_005", Json::Value(Json::objectValue)};
        table["/retrievePwd/v2/d"] = {account({"account", "vcode", "password"}),
                                      {},
                                      "VXZHMM_012",
                                      Json::Value(Json::objectValue)};
        table["/retrievePwd/v2/a"] = {
            account({"mobile"}), {}, "VXZHMM_005", Json::Value(Json::objectValue)};
        table["/retrievePwd/v2/b"] = {
            account({"mobile"}), {}, "VXYZCF_000", Json::Value(Json::objectValue)};
        table["/retrievePwd/v2/c"] = {account({"mobile", "vcode", "password"}),
                                      {},
                                      "VXZHMM_012",
                                      Json::Value(Json::objectValue)};
        table["/realname/save"] = {account({"account", "realName", "cardType", "cardNum"}),
                                   {},
                                   "0",
                                   Json::Value(Json::objectValue)};
        const std::vector<std::string> orderKeys = {"appId", "cpOrderId", "uid", "price",
                                                    "goodsName"};
        // These must be present in the body like the others, but a change in their values does not
        // alter the sign.
        const std::vector<std::string> payTail = {"type", "ext", "version"};
        for (const char* path : {"/pay/sign/alipay", "/pay/sign/unionpay", "/pay/sign/weixinpay"})
        {
            table[path] = {orderKeys, payTail, "VXZFQM_000", Json::Value(Json::objectValue)};
        }
        // A card payment signs the card's kind and its enciphered data in place of the price and
        // the goods name.
        table["/pay/sign/szf"] = {{"appId", "cpOrderId", "uid", "cardType", "cardInfo"},
                                  payTail,
                                  "VXZFQM_000",
                                  Json::Value(Json::objectValue)};
        return table;
    }();
    return s_rules;
}

bool isDecimal(const std::string& text)
{
    // An empty text fails, and so do signs, points and spaces: "12" passes, "-1" and "1.5" do not.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The text of a sign value as the client must have written it.
std::string signValue(const Json::Value& value)
{
    // checkRequest lets only "type" be a number, so in practice this branch turns 5 into "5".
    return value.isString() ? value.asString() : std::to_string(value.asInt());
}

std::string replyBody(const AccountService::Reply& reply)
{
    // Sent as it stands, without status or msg, so a reply can also be something that is not JSON.
    if (reply.rawBody)
    {
        return *reply.rawBody;
    }
    Json::Value object = reply.data.isObject() ? reply.data : Json::Value(Json::objectValue);
    // Set after the data is copied, so they replace members of the same name in it.
    object["status"] = reply.status;
    object["msg"] = reply.msg;
    return host::NSJSONSerialization::dataWithJSONObject(object);
}

} // namespace

AccountService::Reply AccountService::Reply::dropped()
{
    Reply reply;
    reply.drop = true;
    return reply;
}

AccountService::Reply AccountService::Reply::withStatus(const std::string& status,
                                                        const std::string& msg)
{
    Reply reply;
    reply.status = status;
    reply.msg = msg;
    return reply;
}

std::string AccountService::Request::value(const std::string& key) const
{
    // The object test comes first because jsoncpp does not allow looking up a member in, say, an
    // array or a number. A missing key, a value that is not text and an empty text all give "".
    return json.isObject() && json[key].isString() ? json[key].asString() : "";
}

// The payment book takes the members, not the parameters, which have been moved from by then;
// m_appId and m_appKey must therefore be initialised before m_payments.
AccountService::AccountService(std::string appId, std::string appKey)
    : m_appId(std::move(appId))
    , m_appKey(std::move(appKey))
    , m_payments(m_appId, m_appKey)
{
    m_server.setResponder(
        [this](const HTTPServer::RecordedRequest& recorded) { return respond(recorded); });
}

AccountService::~AccountService()
{
    // The responder holds this object's address, so the server is stopped before the members go
    // away.
    stop();
}

bool AccountService::start(int port)
{
    return m_server.start(port);
}

void AccountService::stop()
{
    m_server.stop();
}

std::string AccountService::baseURL() const
{
    return m_server.url("");
}

// A standing reply is used for every accepted request to the path until another replaces it,
// except while replies queued by answerNext remain.
void AccountService::answer(const std::string& path, const Reply& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_standing[path] = reply;
}

// Queues the reply `times` times behind those already waiting; a count of zero or less adds
// nothing.
void AccountService::answerNext(const std::string& path, const Reply& reply, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int i = 0; i < times; ++i)
    {
        m_next[path].push_back(reply);
    }
}

std::vector<AccountService::Request> AccountService::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.all();
}

std::vector<AccountService::Request> AccountService::requests(const std::string& path) const
{
    std::vector<Request> found;
    // requests() takes the lock and hands out a copy, so this method must not hold m_mutex itself:
    // a std::mutex cannot be locked twice by one thread.
    for (const Request& request : requests())
    {
        if (request.path == path)
        {
            found.push_back(request);
        }
    }
    return found;
}

int AccountService::refusedCount() const
{
    const std::vector<Request> all = requests();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](const Request& r) { return !r.accepted(); }));
}

std::vector<std::string> AccountService::paths()
{
    std::vector<std::string> all;
    for (const auto& rule : rules())
    {
        all.push_back(rule.first);
    }
    return all;
}

// Takes no lock, as it reads only the constant rule table; bookReply calls it while holding
// m_mutex.
AccountService::Reply AccountService::successReply(const std::string& path)
{
    auto found = rules().find(path);
    if (found == rules().end())
    {
        return Reply::withStatus(kRefused, "unknown path");
    }
    Reply reply = Reply::withStatus(found->second.success, "ok");
    reply.data = found->second.successData;
    return reply;
}

// Puts a body through the same tests as a live request, with the right method and content type
// filled in, but records nothing and uses up no scripted reply. An empty result means it would be
// accepted.
std::string AccountService::check(const std::string& path, const std::string& body) const
{
    HTTPServer::RecordedRequest recorded;
    recorded.method = "POST";
    recorded.path = path;
    recorded.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    recorded.body = body;
    Json::Value json;
    return checkRequest(recorded, json);
}

// Undoes Base64, then DES in ECB mode with the application key. A missing field, bad Base64 and a
// failed decryption all end as "", which checkRequest turns down for having too few bars.
std::string AccountService::cardInfoInClear(const Json::Value& body) const
{
    if (!body.isObject() || !body["cardInfo"].isString())
    {
        return "";
    }
    std::optional<std::string> cipher = host::Base64::decode(body["cardInfo"].asString());
    std::optional<std::string> plain =
        cipher ? host::DES::decryptECB(*cipher, m_appKey) : std::nullopt;
    return plain ? *plain : "";
}

// Returns the first reason for refusal, or "" when there is none. The tests build on each other:
// the exact set of keys is settled before values are read, and their kinds before asString is used
// on them. json is left as it was when the path, method or content type already fails.
std::string AccountService::checkRequest(const HTTPServer::RecordedRequest& recorded,
                                         Json::Value& json) const
{
    auto found = rules().find(recorded.path);
    if (found == rules().end())
    {
        return "unknown path " + recorded.path;
    }
    const PathRule& rule = found->second;
    if (recorded.method != "POST")
    {
        return "method " + recorded.method + " is not POST";
    }
    if (recorded.header("Content-Type") != "application/x-www-form-urlencoded")
    {
        return "content type \"" + recorded.header("Content-Type") + "\"";
    }
    if (!host::NSJSONSerialization::JSONObjectWithData(recorded.body, json) || !json.isObject())
    {
        return "body is not a JSON object";
    }

    // The two key lists and "sign" together must equal the body's keys, so a missing key and an
    // extra one are both refused.
    std::set<std::string> expected(rule.signKeys.begin(), rule.signKeys.end());
    expected.insert(rule.unsignedKeys.begin(), rule.unsignedKeys.end());
    expected.insert("sign");
    const std::vector<std::string> names = json.getMemberNames();
    const std::set<std::string> present(names.begin(), names.end());
    if (present != expected)
    {
        std::string keys;
        for (const std::string& name : present)
        {
            keys += " " + name;
        }
        return "body keys:" + keys;
    }
    for (const std::string& key : expected)
    {
        const Json::Value& value = json[key];
        if (key == "type")
        {
            if (!value.isInt() || value.asInt() != 5)
            {
                return "\"type\" is not the number 5";
            }
        }
        else if (!value.isString())
        {
            return "\"" + key + "\" is not a text";
        }
    }
    if (json["appId"].asString() != m_appId)
    {
        return "unknown application id";
    }
    for (const char* key : {"price", "cardType", "resetType"})
    {
        // Which of these keys a body has depends on its path; the key set was checked above, so an
        // absent one needs no complaint here.
        if (json.isMember(key) && !isDecimal(json[key].asString()))
        {
            return std::string("\"") + key + "\" is not a decimal text";
        }
    }
    if (recorded.path == "/register/g" && !json["password"].asString().empty())
    {
        return "a guest login carries a password";
    }
    if (recorded.path == "/realname/save" && json["cardType"].asString() != "1")
    {
        return "identity document kind is not 1";
    }

    // For "/register/g" the text has the form
    // "appId=A&type=5&password=&ext=E&version=V&ip=I&mac=M&imei=D||K", with K the application key.
    // Empty values keep their "key=". The digest is compared as text, so its letters must be in
    // the case hexDigest gives.
    std::string signText;
    for (const std::string& key : rule.signKeys)
    {
        signText += (signText.empty() ? "" : "&") + key + "=" + signValue(json[key]);
    }
    signText += "||" + m_appKey;
    if (json["sign"].asString() != host::MD5::hexDigest(signText))
    {
        return "wrong sign";
    }

    if (recorded.path == "/pay/sign/szf")
    {
        const std::string card = cardInfoInClear(json);
        const std::size_t bars =
            static_cast<std::size_t>(std::count(card.begin(), card.end(), '|'));
        // "50|a|b|c" passes, with three bars and a decimal first field. The count is tested first,
        // so find has a bar to stop at, and a card that came back empty is refused.
        if (bars < 3 || !isDecimal(card.substr(0, card.find('|'))))
        {
            return "card data do not decipher";
        }
    }
    return "";
}

std::optional<AccountService::Reply> AccountService::scriptedReply(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Queued replies go before the standing one, and each is used once. A path with neither gives
    // nullopt, which sends respond on to the payment or account book.
    std::deque<Reply>& next = m_next[path];
    if (!next.empty())
    {
        Reply reply = next.front();
        next.pop_front();
        return reply;
    }
    auto standing = m_standing.find(path);
    if (standing != m_standing.end())
    {
        return standing->second;
    }
    return std::nullopt;
}

// The first account also switches bookReply from the fixed success replies to real bookkeeping.
// Adding a known name replaces its password.
void AccountService::addAccount(const std::string& account, const std::string& password)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_passwords[account] = password;
}

bool AccountService::hasAccount(const std::string& account) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_passwords.count(account) > 0;
}

bool AccountService::passwordIs(const std::string& account, const std::string& password) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_passwords.find(account);
    return found != m_passwords.end() && found->second == password;
}

// Replaces both contacts together; an empty text stands for none. The account need not exist yet,
// but accountNamed passes over contacts whose account has no password entry.
void AccountService::bindContacts(const std::string& account, const std::string& phone,
                                  const std::string& email)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_contacts[account] = {phone, email};
}

// Applies to codes sent from now on; those already filed in m_codes keep their value. An empty
// code brings back the generated sequence.
void AccountService::setSMSCode(const std::string& code)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fixedCode = code;
}

std::string AccountService::smsCodeSentTo(const std::string& phone) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_codes.find(phone);
    return found == m_codes.end() ? "" : found->second;
}

std::vector<std::string> AccountService::resetMailsSent() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mails;
}

// Guests are filed by device with the account name as the value, so their names have to be
// searched for one by one. The caller holds m_mutex.
bool AccountService::isTaken(const std::string& account) const
{
    if (m_passwords.count(account))
    {
        return true;
    }
    return std::any_of(m_guests.begin(), m_guests.end(),
                       [&](const auto& guest) { return guest.second == account; });
}

// Counts up from 100 past names that are in use or handed out by "/register/v2/prer" but not yet
// registered: with "vx100" reserved, the next is "vx101".
std::string AccountService::freeName(const std::string& prefix) const
{
    int number = 100;
    auto reserved = [&](const std::string& name) {
        return std::any_of(m_reserved.begin(), m_reserved.end(),
                           [&](const auto& entry) { return entry.second == name; });
    };
    while (isTaken(prefix + std::to_string(number)) || reserved(prefix + std::to_string(number)))
    {
        ++number;
    }
    return prefix + std::to_string(number);
}

std::string AccountService::newSession()
{
    return "SID-" + std::to_string(++m_issued);
}

AccountService::Reply AccountService::withSession(const std::string& status,
                                                  const std::string& account)
{
    Reply reply = Reply::withStatus(status, "ok");
    reply.data["sid"] = newSession();
    reply.data["account"] = account;
    return reply;
}

std::string AccountService::accountNamed(const std::string& nameOrPhone) const
{
    // An account bound only to a mail address has an empty phone, which an empty text would match
    // in the loop below.
    if (nameOrPhone.empty())
    {
        return "";
    }
    // An account's own name goes before a bound phone, so a phone number that is itself an account
    // name leads to that account.
    if (m_passwords.count(nameOrPhone))
    {
        return nameOrPhone;
    }
    for (const auto& contact : m_contacts)
    {
        if (contact.second.first == nameOrPhone && m_passwords.count(contact.first))
        {
            return contact.first;
        }
    }
    return "";
}

std::string AccountService::boundPhone(const std::string& account) const
{
    auto found = m_contacts.find(account);
    // "" covers both an account without contacts and one whose contacts have no phone.
    return found == m_contacts.end() ? "" : found->second.first;
}

// Files the code under the phone, where smsCodeSentTo can read it; nothing is sent. A later code
// overwrites the earlier one, so only the newest matches.
void AccountService::sendCode(const std::string& phone)
{
    if (!m_fixedCode.empty())
    {
        m_codes[phone] = m_fixedCode;
        return;
    }
    // A fixed sequence of four-digit codes, so that every run of a test sees the same ones.
    m_codeSequence = m_codeSequence * 1103515245u + 12345u;
    // The remainder lies in 0 to 8999, so the code lies in 1000 to 9999 and has four digits. A
    // sequence value of 655360000 shifts to 10000, leaves 1000 and gives "2000".
    m_codes[phone] = std::to_string(1000 + (m_codeSequence >> 16) % 9000);
}

// An empty code does not match, nor does a phone that was sent none. The code stays on file;
// callers erase it once it has served.
bool AccountService::codeMatches(const std::string& phone, const std::string& code) const
{
    auto found = m_codes.find(phone);
    return found != m_codes.end() && !code.empty() && found->second == code;
}

// Serves the registration paths that need no phone. Runs under the lock taken in bookReply, so a
// name found free is still free when it is stored.
AccountService::Reply AccountService::registrationReply(const Request& request)
{
    const std::string& path = request.path;
    const std::string uid = request.value("uid");
    const std::string account = request.value("newAccount");
    if (path == "/register/v2/prer")
    {
        const std::string name = freeName("vx");
        // "vx100" loses its first two characters and becomes "U100". The client returns this uid
        // to "/register/v2/r", where it proves that the reservation was made.
        const std::string reservedUid = "U" + name.substr(2);
        m_reserved[reservedUid] = name;
        Reply reply = Reply::withStatus("VXZCXX_000", "ok");
        reply.data["uid"] = reservedUid;
        reply.data["account"] = name;
        return reply;
    }
    if (path == "/register/v2/r")
    {
        if (!m_reserved.count(uid))
        {
            return Reply::withStatus("VXZC_002", "注册信息已失效,请重新注册");
        }
        // Comes before the reservation is erased, so a client that chose a bad name can try again
        // with the same uid.
        if (account.empty() || isTaken(account))
        {
            return Reply::withStatus("VXZC_001", account.empty() ? "账号不能为空" : "账号已存在");
        }
        m_reserved.erase(uid);
        m_passwords[account] = request.value("password");
        return withSession("VXZC_000", account);
    }
    if (path == "/register/v2/g")
    {
        // On this path uid carries the guest's account name, not a "U" number, hence the search by
        // value.
        auto guest = std::find_if(m_guests.begin(), m_guests.end(),
                                  [&](const auto& g) { return g.second == uid; });
        if (uid.empty() || guest == m_guests.end())
        {
            return Reply::withStatus("VXBD_002", "游客账号不存在");
        }
        // The guest may keep its own name.
        if (account.empty() || (account != uid && isTaken(account)))
        {
            return Reply::withStatus("VXBD_001", account.empty() ? "账号不能为空" : "账号已存在");
        }
        // The guest becomes an ordinary account with a password. Its device is forgotten, so a
        // later guest login from there gets a new guest name.
        m_guests.erase(guest);
        m_passwords[account] = request.value("password");
        return withSession("VXBD_000", account);
    }
    // "/register/g"
    const std::string device = request.value("imei");
    // A device that has been here before gets its old guest name back, with a status of its own in
    // place of the one for a new guest.
    auto found = m_guests.find(device);
    if (found != m_guests.end())
    {
        return withSession("VXYKDL_000", found->second);
    }
    const std::string name = freeName("guest");
    m_guests[device] = name;
    return withSession("VXYKZC_000", name);
}

AccountService::Reply AccountService::phoneRegistrationReply(const Request& request)
{
    const std::string mobile = request.value("mobile");
    // Eleven digits beginning with 1. The length is tested first, so mobile[0] exists.
    const bool wellFormed = mobile.size() == 11 && mobile[0] == '1' && isDecimal(mobile);
    if (!wellFormed)
    {
        return Reply::withStatus(request.path == "/register/v2/rvcode" ? "VXZCYZ_002" : "VXZC_004",
                                 "手机号格式错误");
    }
    // A number counts as taken when it is an account name itself or is bound to an existing
    // account as its phone.
    const bool taken = isTaken(mobile) || !accountNamed(mobile).empty();
    if (request.path == "/register/v2/rvcode")
    {
        if (taken)
        {
            return Reply::withStatus("VXZCYZ_001", "该手机号已注册");
        }
        sendCode(mobile);
        return Reply::withStatus("VXZCYZ_000", "验证码已发送");
    }
    if (taken)
    {
        return Reply::withStatus("VXZC_001", "该手机号已注册");
    }
    if (!codeMatches(mobile, request.value("vcode")))
    {
        return Reply::withStatus("VXZC_003", "验证码错误");
    }
    // The code serves once. The number becomes both the account's name and its bound phone, so the
    // recovery paths can find it either way.
    m_codes.erase(mobile);
    m_passwords[mobile] = request.value("password");
    m_contacts[mobile] = {mobile, ""};
    return withSession("VXZC_000", mobile);
}

AccountService::Reply AccountService::recoveryReply(const Request& request)
{
    const std::string& path = request.path;
    // These three paths name the account itself; the ones further down begin with a phone number
    // and look up its account.
    if (path == "/retrievePwd/a" || path == "/retrievePwd/b" || path == "/retrievePwd/v2/d")
    {
        const std::string account = request.value("account");
        if (!m_passwords.count(account))
        {
            return Reply::withStatus("VXZHMM_001", "账号不存在");
        }
        const std::string phone = boundPhone(account);
        const std::string email = m_contacts.count(account) ? m_contacts[account].second : "";
        if (path == "/retrievePwd/a")
        {
            Reply reply = Reply::withStatus("VXZHMM_000", "ok");
            // "13800001234" becomes "138****1234": the first three digits, four stars, and what
            // follows the seventh digit.
            reply.data["phone"] =
                phone.size() == 11 ? phone.substr(0, 3) + "****" + phone.substr(7) : phone;
            reply.data["email"] = email;
            return reply;
        }
        if (path == "/retrievePwd/b")
        {
            const std::string type = request.value("resetType");
            if (type == "1")
            {
                if (phone.empty())
                {
                    return Reply::withStatus("VXZHMM_003", "该账号未绑定手机");
                }
                sendCode(phone);
                return Reply::withStatus("VXZHMM_005", "验证码已发送");
            }
            if (type == "2")
            {
                if (email.empty())
                {
                    return Reply::withStatus("VXZHMM_004", "该账号未绑定邮箱");
                }
                // The address is only noted down, for resetMailsSent; no code or new password goes
                // with it.
                m_mails.push_back(email);
                return Reply::withStatus("VXZHMM_006", "邮件已发送");
            }
            return Reply::withStatus("VXZHMM_009", "找回方式错误");
        }
        // With no phone bound this fails as well, since no code is ever filed under an empty
        // number.
        if (!codeMatches(phone, request.value("vcode")))
        {
            return Reply::withStatus("VXZHMM_013", "验证码错误");
        }
        m_codes.erase(phone);
        m_passwords[account] = request.value("password");
        return Reply::withStatus("VXZHMM_012", "密码修改成功");
    }
    // The phone roads: "/retrievePwd/v2/a", "/retrievePwd/v2/b", "/retrievePwd/v2/c".
    const std::string mobile = request.value("mobile");
    // Codes on these paths are filed under the text the client sent, so the step that sets the
    // password must repeat the same one.
    const std::string account = accountNamed(mobile);
    if (account.empty())
    {
        return Reply::withStatus("VXZHMM_002", "该手机号未注册");
    }
    // Both paths file a new code and differ only in the status they report.
    if (path != "/retrievePwd/v2/c")
    {
        sendCode(mobile);
        return Reply::withStatus(path == "/retrievePwd/v2/a" ? "VXZHMM_005" : "VXYZCF_000",
                                 "验证码已发送");
    }
    if (!codeMatches(mobile, request.value("vcode")))
    {
        return Reply::withStatus("VXZHMM_013", "验证码错误");
    }
    m_codes.erase(mobile);
    m_passwords[account] = request.value("password");
    return Reply::withStatus("VXZHMM_012", "密码修改成功");
}

AccountService::Reply AccountService::bookReply(const Request& request)
{
    // Held to the end, so the checks and changes of one request are not mixed with those of
    // another; the helpers called below count on it.
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& path = request.path;
    // Without accounts the book has nothing to compare with, so every path gets its success reply
    // from the rule table.
    if (m_passwords.empty())
    {
        return successReply(path);
    }
    if (path == "/login/v3/nlogin")
    {
        // The name may also be a bound phone; the session then carries the account's own name.
        // Guests have no password entry and cannot log in this way.
        const std::string account = accountNamed(request.value("account"));
        if (account.empty() || m_passwords[account] != request.value("password"))
        {
            return Reply::withStatus("VXDL_001", "账号或密码错误");
        }
        return withSession("VXDL_000", account);
    }
    if (path.compare(0, 10, "/register/") == 0)
    {
        if (path == "/register/v2/rvcode" || path == "/register/v2/mr")
        {
            return phoneRegistrationReply(request);
        }
        return registrationReply(request);
    }
    if (path.compare(0, 13, "/retrievePwd/") == 0)
    {
        return recoveryReply(request);
    }
    // Paths that keep nothing in the book, such as "/init" and "/realname/save", get their fixed
    // reply here too.
    return successReply(path);
}

HTTPServer::Route AccountService::respond(const HTTPServer::RecordedRequest& recorded)
{
    Request request;
    request.method = recorded.method;
    request.path = recorded.path;
    request.contentType = recorded.header("Content-Type");
    request.body = recorded.body;
    request.refusal = checkRequest(recorded, request.json);

    // Begins as a refusal whose msg is the reason; an accepted request replaces the whole reply
    // below.
    Reply reply = Reply::withStatus(kRefused, request.refusal);
    if (request.accepted())
    {
        // Asked only after the request has passed its checks, so a scripted reply neither hides a
        // malformed request nor is used up by one.
        std::optional<Reply> scripted = scriptedReply(recorded.path);
        if (scripted)
        {
            reply = *scripted;
        }
        else if (PaymentBook::isPaymentPath(recorded.path))
        {
            // The card text is "" for payments that carry no cardInfo.
            const PaymentBook::Answer answer =
                m_payments.answer(recorded.path, request.json, cardInfoInClear(request.json));
            reply = Reply::withStatus(answer.status, answer.msg);
        }
        else
        {
            reply = bookReply(request);
        }
    }
    else
    {
        reply.httpStatus = 400;
    }
    {
        // Recorded before the route is returned, so a client that has its answer can count on
        // finding the request in requests(). The lock is taken only now because scriptedReply and
        // bookReply each take it themselves.
        std::lock_guard<std::mutex> lock(m_mutex);
        // the body twice: as text and as read
        m_requests.add(request, 2 * request.body.size());
    }

    HTTPServer::Route route;
    route.status = reply.httpStatus;
    route.body = replyBody(reply);
    route.headers.emplace_back("Content-Type", "application/json;charset=UTF-8");
    route.delaySeconds = reply.delaySeconds;
    // A dropped reply still has its body and headers filled in, and its request is on record like
    // the others.
    route.drop = reply.drop;
    return route;
}

} // namespace loopback
