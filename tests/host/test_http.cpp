/*
 * Exercises the host's HTTP client over real sockets, against a loopback server that each fixture
 * test starts afresh and stops again. Single connections are checked both as blocking calls and as
 * asynchronous ones, whose completion reaches the main queue and so runs while the test pumps it.
 * Request objects and the request queue add downloads to files, progress and one-time use on top.
 * The server's hit counts and recorded requests show what really went over the wire, so a refused
 * address or redirect is proved by a missing hit as well as by an error. The redirect rule is also
 * checked as a plain function, without any server.
 */
#include "host/foundation/MainQueue.h"
#include "host/foundation/NSFileManager.h"
#include "host/foundation/Settings.h"
#include "host/net/HTTPRequest.h"
#include "host/net/HTTPRequestQueue.h"
#include "host/net/HTTPTransport.h"
#include "host/net/NSURLConnection.h"
#include "host/support/HostTestSupport.h"
#include "loopback/HTTPServer.h"

#include "base/FrameLoop.h"
#include "common/ScratchFolder.h"
#include "common/Files.h"
#include "common/LogCapture.h"
#include "common/RefusingPort.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using host::MainQueue;
using host::NSError;
using loopback::HTTPServer;

namespace {

// Gives each test its own scratch folder and running server. Routes are added in the test body,
// after SetUp has started the server, so nothing carries over from one test to the next.
class HTTPTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The services are pointed at the scratch folder before anything else runs, so files a
        // test creates through them do not mix with those of another test.
        hosttest::isolateHostServices(m_folder.path());
        // A fatal failure here makes gtest skip the test body, so tests may use the server's port
        // and URLs without checking that it runs. TearDown is still called.
        ASSERT_TRUE(m_server.start());
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order: the server ends while the isolated services are still in
        // place. The members are destroyed after this, the folder last because it is declared
        // first.
        m_server.stop();
        hosttest::restoreHostServices();
    }

    std::string documents() const { return host::NSFileManager::documentsDirectory(); }

    gctest::ScratchFolder m_folder;
    HTTPServer m_server;
};

using gctest::RefusingPort;

// Holds what one asynchronous completion delivered, copied out so that a test can check it after
// the pump has returned. The arrived flag is what the pump waits for; a reply that carries an
// error still counts as arrived.
struct Reply
{
    bool arrived = false;
    bool onMainThread = false;
    int status = 0;
    std::string body;
    host::NSErrorPtr error;
};

// Turns an asynchronous request into a call that returns its reply. The completion is queued on
// the main queue, so it cannot run until this function pumps that queue; it fills the local reply
// by reference, which is then returned.
Reply sendAndPump(const host::NSURLRequest& request)
{
    Reply reply;
    host::NSURLConnection::sendAsynchronousRequest(
        request, MainQueue::shared(),
        [&reply](const host::NSHTTPURLResponse& response, const std::string& data,
                 const host::NSErrorPtr& error) {
            reply.arrived = true;
            reply.onMainThread = MainQueue::shared()->isMainThread();
            reply.status = response.statusCode;
            reply.body = data;
            reply.error = error;
        });
    // EXPECT and not ASSERT, because gtest's fatal checks return without a value and this function
    // has to return a Reply. If the wait runs out, the caller gets the defaults: no error, status
    // 0 and an empty body.
    EXPECT_TRUE(hosttest::pumpUntil([&] { return reply.arrived; }));
    return reply;
}

struct StatusCase
{
    const char* path;
    int status;
    const char* body;
};

// An error means that no HTTP reply came back. A 404 or 500 is therefore expected with a null
// error and its body intact, from the blocking call and the asynchronous one alike. No route is
// registered for /missing, so that row checks the server's own answer.
TEST_F(HTTPTest, EveryHTTPStatusIsAReplyNotAnError)
{
    m_server.route("/ok", 200, "v=1.0.2;x;f=1;a.zip;");
    m_server.route("/boom", 500, "{\"status\":\"VXERR\",\"msg\":\"down\"}");
    const StatusCase cases[] = {
        {"/ok", 200, "v=1.0.2;x;f=1;a.zip;"},
        {"/missing", 404, "no route"},
        {"/boom", 500, "{\"status\":\"VXERR\",\"msg\":\"down\"}"},
    };
    for (const StatusCase& expected : cases)
    {
        SCOPED_TRACE(expected.path);
        // Declared inside the loop so that each case starts from an empty response and a null
        // error, and no value left by the case before can satisfy the checks.
        host::NSHTTPURLResponse response;
        host::NSErrorPtr error;
        std::string body = host::NSURLConnection::sendSynchronousRequest(
            host::NSURLRequest(m_server.url(expected.path), 10), &response, &error);
        EXPECT_FALSE(error);
        EXPECT_EQ(expected.status, response.statusCode);
        EXPECT_EQ(expected.body, body);

        Reply reply = sendAndPump(host::NSURLRequest(m_server.url(expected.path), 10));
        EXPECT_TRUE(reply.onMainThread);
        EXPECT_FALSE(reply.error);
        EXPECT_EQ(expected.status, reply.status);
        EXPECT_EQ(expected.body, reply.body);
    }
}

// Nothing accepts the connection, so there is an error and no HTTP status.
TEST_F(HTTPTest, RefusedPortIsATransportError)
{
    RefusingPort refusing;
    Reply reply = sendAndPump(host::NSURLRequest(refusing.url(), 5));
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(NSError::kURLErrorCannotConnectToHost, reply.error->code());
    // The completion overwrites the reply's default, so this 0 is the status code of the response
    // that was handed over together with the error.
    EXPECT_EQ(0, reply.status);
}

// The route takes the request and gives no answer, so the request's own limit has to end the call.
// The limit of 0.3 is kept small because the blocking call holds up the test for that long.
TEST_F(HTTPTest, SilentServerTimesOut)
{
    HTTPServer::Route hang;
    hang.hang = true;
    m_server.route("/hang", hang);
    host::NSHTTPURLResponse response;
    host::NSErrorPtr error;
    host::NSURLConnection::sendSynchronousRequest(host::NSURLRequest(m_server.url("/hang"), 0.3),
                                                  &response, &error);
    ASSERT_TRUE(error);
    EXPECT_EQ(NSError::kURLErrorTimedOut, error->code());
}

// Here the connection is made and then lost, which has to be told apart from a port that refuses
// it: the code is the one for a lost connection and not the one for a failed connect.
TEST_F(HTTPTest, DroppedConnectionIsATransportError)
{
    HTTPServer::Route drop;
    drop.drop = true;
    m_server.route("/drop", drop);
    Reply reply = sendAndPump(host::NSURLRequest(m_server.url("/drop"), 5));
    ASSERT_TRUE(reply.error);
    EXPECT_EQ(NSError::kURLErrorNetworkConnectionLost, reply.error->code());
}

TEST_F(HTTPTest, OnlyHTTPAndHTTPSAddressesAreContacted)
{
    m_server.route("/ok", 200, "fine");
    const std::string port = std::to_string(m_server.port());
    // The scheme is compared without regard to case, so upper-case HTTP must reach the server.
    // This is the single hit that the count at the end allows.
    Reply reached = sendAndPump(host::NSURLRequest("HTTP://127.0.0.1:" + port + "/ok", 5));
    EXPECT_FALSE(reached.error);
    EXPECT_EQ("fine", reached.body);
    // The ftp and gopher addresses name the live server and an existing route, so a client that
    // ignored the scheme would succeed and raise the hit count. The last entry has a valid scheme
    // but no host. The elements are spelled as std::string because a braced list in a range-for
    // needs one common type.
    for (const std::string& refused :
         {std::string("file:///etc/passwd"), "ftp://127.0.0.1:" + port + "/ok",
          "gopher://127.0.0.1:" + port + "/ok", std::string("not a url"), std::string("http://")})
    {
        SCOPED_TRACE(refused);
        host::NSHTTPURLResponse response;
        host::NSErrorPtr error;
        host::NSURLConnection::sendSynchronousRequest(host::NSURLRequest(refused, 5), &response,
                                                      &error);
        // Fatal, because the lines below dereference the error, which is null when the request
        // succeeds.
        ASSERT_TRUE(error);
        EXPECT_EQ(NSError::kURLErrorUnsupportedURL, error->code());
        EXPECT_NE(std::string::npos, error->localizedDescription().find("not an http or https"));
    }
    EXPECT_EQ(1, m_server.hitCount("/ok"));
}

// The first redirect leads to another route of the same server, and the caller sees just the final
// reply, 200 and not 302. The second names a file address and must end in the same error as asking
// for such an address directly.
TEST_F(HTTPTest, RedirectsAreFollowedOnlyToHTTPAddresses)
{
    m_server.route("/final", 200, "arrived");
    HTTPServer::Route inside;
    inside.status = 302;
    inside.headers = {{"Location", m_server.url("/final")}};
    m_server.route("/inside", inside);
    HTTPServer::Route outside;
    outside.status = 302;
    outside.headers = {{"Location", "file:///etc/passwd"}};
    m_server.route("/outside", outside);

    Reply followed = sendAndPump(host::NSURLRequest(m_server.url("/inside"), 5));
    EXPECT_FALSE(followed.error);
    EXPECT_EQ(200, followed.status);
    EXPECT_EQ("arrived", followed.body);

    Reply refused = sendAndPump(host::NSURLRequest(m_server.url("/outside"), 5));
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(NSError::kURLErrorUnsupportedURL, refused.error->code());
    // The one hit comes from the redirect that was followed; the refused one adds none.
    EXPECT_EQ(1, m_server.hitCount("/final"));
}

// A request that sends a body follows no redirect to another origin: the form the SDK signs,
// password and all, reaches only the origin it was addressed to. The same redirects of a GET
// are followed, and so is a body's redirect within its origin.
TEST_F(HTTPTest, ABodyIsNeverRedirectedToAnotherOrigin)
{
    // Both servers run at once and so listen on different ports. That alone makes this one another
    // origin, although both are on the loopback interface.
    HTTPServer elsewhere;
    ASSERT_TRUE(elsewhere.start());
    elsewhere.route("/elsewhere", 200, "took it");
    m_server.route("/here", 200, "kept it");
    // Clients commonly repeat the method and body on 307 and 308 but turn a POST into a GET on 302
    // and 303. The table expects a refusal across origins for all four, so the outcome does not
    // hang on that conversion. The last four rows show the two ways to be followed: staying within
    // the origin, or being a GET.
    const struct
    {
        int status;
        const char* method;
        bool crossOrigin;
        bool followed;
    } cases[] = {
        {307, "POST", true, false}, {308, "POST", true, false}, {302, "POST", true, false},
        {303, "POST", true, false}, {307, "PUT", true, false},  {307, "POST", false, true},
        {308, "PUT", false, true},  {307, "GET", true, true},   {302, "GET", true, true},
    };
    for (const auto& c : cases)
    {
        const std::string target =
            c.crossOrigin ? elsewhere.url("/elsewhere") : m_server.url("/here");
        SCOPED_TRACE(std::to_string(c.status) + " " + c.method + " to " + target);
        HTTPServer::Route moved;
        moved.status = c.status;
        moved.headers = {{"Location", target}};
        m_server.route("/form", moved);
        // Hit counts add up over the whole loop, so each case compares with the counts taken just
        // before its request.
        const int elsewhereBefore = elsewhere.hitCount("/elsewhere");
        const int hereBefore = m_server.hitCount("/here");
        // A new capture for each case, so that the refusal looked for below must have been logged
        // by this request and not by an earlier one.
        gctest::LogCapture log;
        host::NSURLRequest request(m_server.url("/form"), 5);
        request.httpMethod = c.method;
        // The body is set for the GET rows too, and these are still expected to cross origins: the
        // method decides, not whether a body was set.
        request.httpBody = "{\"account\":\"sample01\",\"password\":\"sample01pw\"}";
        host::NSHTTPURLResponse response;
        host::NSErrorPtr error;
        host::NSURLConnection::sendSynchronousRequest(request, &response, &error);
        // Sums both targets, so a followed redirect gives 1 wherever it leads, and a refused one
        // gives 0 only if neither server's target was reached. For the 307 GET across origins that
        // is 1 + 0.
        const int arrived = elsewhere.hitCount("/elsewhere") - elsewhereBefore +
                            m_server.hitCount("/here") - hereBefore;
        if (c.followed)
        {
            EXPECT_FALSE(error);
            EXPECT_EQ(1, arrived);
            EXPECT_EQ(200, response.statusCode);
        }
        else
        {
            ASSERT_TRUE(error);
            EXPECT_EQ(NSError::kURLErrorUnsupportedURL, error->code());
            EXPECT_EQ(0, arrived);
            EXPECT_TRUE(log.contains("HTTP: the redirect is not followed: A redirect of a " +
                                     std::string(c.method)))
                << log.text();
        }
    }
    elsewhere.stop();
}

// The rule itself, beside https addresses, which no loopback server here answers: nothing
// leaves https for plain http, and a body stays with its origin, the port the scheme implies
// included.
TEST(HTTPRedirectRule, HTTPSIsNeverLeftAndABodyStaysWithItsOrigin)
{
    // The rows also fix which reason wins. A POST from https to http on another host breaks both
    // rules and is reported as leaving https. Port 443 on an http address does not make it https.
    // Going from http to https is fine for a GET, but for a POST it is another origin, since the
    // scheme and the implied port both change. DELETE is held to the body rule as well.
    const struct
    {
        const char* from;
        const char* to;
        const char* method;
        const char* refusal; // a part of the reason, or null: followed
    } cases[] = {
        {"https://a.example/x", "http://a.example/x", "GET", "would leave https"},
        {"https://a.example/x", "http://a.example:443/x", "HEAD", "would leave https"},
        {"HTTPS://a.example/x", "http://b.example/y", "POST", "would leave https"},
        {"https://a.example/x", "https://b.example/y", "GET", nullptr},
        {"http://a.example/x", "http://b.example:81/y", "GET", nullptr},
        {"http://a.example/x", "https://a.example/y", "GET", nullptr},
        {"https://a.example/x", "https://a.example:443/y", "POST", nullptr},
        {"https://a.example/x", "https://A.EXAMPLE/y?z", "PUT", nullptr},
        {"http://a.example/x", "http://a.example:80/y", "POST", nullptr},
        {"https://a.example/x", "https://a.example:8443/y", "POST", "would take its body"},
        {"https://a.example/x", "https://b.example/x", "POST", "would take its body"},
        {"http://a.example/x", "https://a.example/x", "POST", "would take its body"},
        {"http://a.example:8003/x", "http://a.example:8004/x", "DELETE", "would take its body"},
        {"http://a.example/x", "file:///etc/passwd", "GET", "not an http or https address"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.method) + " " + c.from + " -> " + c.to);
        // Takes the two addresses and the method as text and contacts nothing, so the example
        // hosts need not exist.
        const std::string refusal = host::HTTPTransport::redirectRefusal(c.from, c.to, c.method);
        if (c.refusal)
        {
            EXPECT_NE(std::string::npos, refusal.find(c.refusal)) << refusal;
        }
        else
        {
            // An empty string is the answer for a redirect that may be followed; any other text is
            // the reason for refusing it.
            EXPECT_EQ("", refusal);
        }
    }
}

// A reply kept in memory stops at the host's bound; one written to a file does not.
TEST_F(HTTPTest, RepliesInMemoryAreBoundedAndFailPastTheBound)
{
    // Read before the setting below is changed, so this is the default bound: 16 * 1048576 =
    // 16777216 bytes.
    EXPECT_EQ(16LL << 20, host::HTTPTransport::maximumReplyBytes());
    // Lowers the bound to 1000 bytes. It is inclusive: a reply of 1000 bytes is delivered and one
    // of 1001 fails. The 4 MiB reply would fit within the default, so its failure shows that the
    // setting is the bound in force.
    host::Settings::hostSettings()->setValue(host::Settings::kHTTPMaxReplyBytes, 1000);
    m_server.route("/fits", 200, std::string(1000, 'a'));
    m_server.route("/over", 200, std::string(1001, 'b'));
    m_server.route("/huge", 200, std::string(4 << 20, 'c'));
    m_server.route("/huge.zip", 200, std::string(5000, 'd'));

    Reply fits = sendAndPump(host::NSURLRequest(m_server.url("/fits"), 5));
    EXPECT_FALSE(fits.error);
    EXPECT_EQ(std::string(1000, 'a'), fits.body);
    for (const char* path : {"/over", "/huge"})
    {
        SCOPED_TRACE(path);
        Reply over = sendAndPump(host::NSURLRequest(m_server.url(path), 5));
        ASSERT_TRUE(over.error);
        EXPECT_EQ(NSError::kURLErrorDataLengthExceedsMaximum, over.error->code());
        // A reply that is too long gives no partial data: the body is empty, not its first 1000
        // bytes.
        EXPECT_EQ("", over.body);
    }

    // The same client fetches 5000 bytes, five times the bound, but to a file, and must get them
    // all.
    auto download = host::HTTPRequest::requestWithURL(m_server.url("/huge.zip"));
    const std::string path = documents() + "/huge.zip";
    download->setDownloadDestinationPath(path);
    // Set by either outcome, so a failed download ends the wait at once and then shows up in the
    // comparison of the file.
    bool ended = false;
    download->setCompletionBlock([&ended](host::HTTPRequest&) { ended = true; });
    download->setFailedBlock([&ended](host::HTTPRequest&) { ended = true; });
    download->startAsynchronous();
    ASSERT_TRUE(hosttest::pumpUntil([&ended] { return ended; }));
    EXPECT_EQ(std::string(5000, 'd'), gctest::readFile(path));
    host::Settings::hostSettings()->removeValue(host::Settings::kHTTPMaxReplyBytes);
}

// A second start of the same object reports a failure through the failed block instead of sending
// again. The server's count stays at 1.
TEST_F(HTTPTest, RequestObjectsAreUsableOnce)
{
    m_server.route("/once", 200, "1");
    auto request = host::HTTPRequest::requestWithURL(m_server.url("/once"));
    int finished = 0;
    int failed = 0;
    request->setCompletionBlock([&](host::HTTPRequest&) { ++finished; });
    request->setFailedBlock([&](host::HTTPRequest&) { ++failed; });
    request->startAsynchronous();
    // Waiting for the sum of both counters lets either outcome end the wait. The first outcome
    // must be in before the object is started again, so that the second start meets a request that
    // has already finished.
    ASSERT_TRUE(hosttest::pumpUntil([&] { return finished + failed == 1; }));
    request->startAsynchronous();
    ASSERT_TRUE(hosttest::pumpUntil([&] { return finished + failed == 2; }));
    EXPECT_EQ(1, finished);
    EXPECT_EQ(1, failed);
    // The error belongs to the second start: the object holds it now although its first run
    // succeeded.
    ASSERT_TRUE(request->error());
    EXPECT_EQ(NSError::kURLErrorRequestAlreadyUsed, request->error()->code());
    EXPECT_EQ(1, m_server.hitCount("/once"));
}

TEST_F(HTTPTest, SynchronousRequestObjectWithTimeOut)
{
    m_server.route("/conf", 200, "v=2");
    auto request = host::HTTPRequest::requestWithURL(m_server.url("/conf"));
    request->setTimeOutSeconds(10);
    // Returns when the transfer is over, so the results are read from the object straight away,
    // with no pumping and no blocks.
    request->startSynchronous();
    EXPECT_FALSE(request->error());
    EXPECT_EQ(200, request->responseStatusCode());
    EXPECT_EQ("v=2", request->responseData());
}

// A download is written under a temporary name, the destination plus ".download", so after a
// failure both names must be absent.
TEST_F(HTTPTest, FailedDownloadLeavesNoFile)
{
    RefusingPort refusing;
    std::string path = documents() + "/a.zip";
    auto request = host::HTTPRequest::requestWithURL(refusing.url() + "a.zip");
    request->setDownloadDestinationPath(path);
    request->startSynchronous();
    ASSERT_TRUE(request->error());
    EXPECT_FALSE(host::NSFileManager::defaultManager()->fileExistsAtPath(path));
    EXPECT_FALSE(host::NSFileManager::defaultManager()->fileExistsAtPath(path + ".download"));
}

// Whatever waits at the download's temporary name, a file left by an earlier run or a link
// planted there, the bytes go to a new file of the client's own, and only there.
TEST_F(HTTPTest, ADownloadWritesOnlyAFileOfItsOwn)
{
    const std::string archive = "the archive's bytes";
    m_server.route("/a.zip", 200, archive);
    const std::string victim = m_folder.file("victim.txt");
    const std::string path = documents() + "/a.zip";
    const std::string temporary = path + ".download";
    // The victim stands for a file that is not the client's. If the download wrote through the
    // link, an existing victim would lose its content, and a dangling link would bring the missing
    // victim into being.
    const struct
    {
        const char* what;
        bool link;
        bool victimExists;
    } cases[] = {
        {"a stale file", false, true},
        {"a link to a file", true, true},
        {"a dangling link", true, false},
    };
    // Each pass first removes the finished download and the victim of the pass before. The results
    // of unlink are ignored because on the first pass neither file exists.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        ::unlink(path.c_str());
        ::unlink(victim.c_str());
        if (c.victimExists)
        {
            gctest::writeFile(victim, "precious");
        }
        if (c.link)
        {
            // This fails if the temporary name is still taken, so each case also relies on the
            // download before it having cleared that name.
            ASSERT_EQ(0, ::symlink(victim.c_str(), temporary.c_str()));
        }
        else
        {
            gctest::writeFile(temporary, "stale bytes");
        }
        auto request = host::HTTPRequest::requestWithURL(m_server.url("/a.zip"));
        request->setDownloadDestinationPath(path);
        request->startSynchronous();
        EXPECT_FALSE(request->error());
        EXPECT_EQ(archive, gctest::readFile(path));
        struct stat written;
        // lstat looks at the name itself and does not follow links, so a link moved to the final
        // name would fail the check for a regular file.
        ASSERT_EQ(0, ::lstat(path.c_str(), &written));
        EXPECT_TRUE(S_ISREG(written.st_mode));
        // The mask drops the file type bits and leaves the permissions: read and write for the
        // owner, nothing for group and others.
        EXPECT_EQ(0600u, written.st_mode & 0777u);
        // Since lstat finds even a dangling link, its failure means that the name is gone and not
        // merely that a link's target is missing.
        EXPECT_NE(0, ::lstat(temporary.c_str(), &written));
        EXPECT_EQ(c.victimExists ? "precious" : "", gctest::readFile(victim));
        // The content check alone cannot tell a missing victim from an empty one, as both read as
        // an empty string, so its existence is checked separately.
        EXPECT_EQ(c.victimExists, gctest::fileExists(victim));
    }
}

// Mixes two good downloads, an error reply and a refused connection in one queue. The 500 counts
// as finished and only the refused connection as failed, the same split between status and error
// as for single requests.
TEST_F(HTTPTest, QueueReportsEachRequestAndTheEndOnTheMainQueue)
{
    const std::string big(300 * 1024, 'x');
    const std::string small(100 * 1024, 'y');
    m_server.route("/big.zip", 200, big);
    m_server.route("/small.zip", 200, small);
    m_server.route("/server-error.zip", 500, "<html>oops</html>");
    RefusingPort refusing;

    auto queue = host::HTTPRequestQueue::create();
    // Without this the refused connection could cancel the other downloads, and the three expected
    // finishes would depend on timing.
    queue->setShouldCancelAllRequestsOnFailure(false);
    queue->setShowAccurateProgress(true);
    std::vector<std::string> finished;
    std::vector<std::string> failed;
    std::vector<float> progress;
    int queueEnds = 0;
    // Once a handler has run off the main thread this stays false, so one check after the run
    // covers every call of the three handlers that update it.
    bool allOnMain = true;
    queue->setRequestDidFinish([&](host::HTTPRequest& request) {
        allOnMain = allOnMain && MainQueue::shared()->isMainThread();
        finished.push_back(host::NSFileManager::lastPathComponent(request.url()) + ":" +
                           std::to_string(request.responseStatusCode()));
    });
    queue->setRequestDidFail([&](host::HTTPRequest& request) {
        allOnMain = allOnMain && MainQueue::shared()->isMainThread();
        failed.push_back(request.url());
    });
    queue->setDownloadProgress([&](float fraction) {
        allOnMain = allOnMain && MainQueue::shared()->isMainThread();
        progress.push_back(fraction);
    });
    queue->setQueueDidFinish([&](host::HTTPRequestQueue&) { ++queueEnds; });

    for (const char* name : {"big.zip", "small.zip", "server-error.zip"})
    {
        auto request = host::HTTPRequest::requestWithURL(m_server.url(std::string("/") + name));
        request->setDownloadDestinationPath(documents() + "/" + name);
        queue->addOperation(request);
    }
    auto refused = host::HTTPRequest::requestWithURL(refusing.url() + "gone.zip");
    refused->setDownloadDestinationPath(documents() + "/gone.zip");
    queue->addOperation(refused);
    queue->go();

    ASSERT_TRUE(hosttest::pumpUntil([&] { return queueEnds == 1; }));
    EXPECT_TRUE(allOnMain);
    // Transfers may end in a different order from the one they were added in, so the names are
    // sorted before the comparison.
    std::sort(finished.begin(), finished.end());
    EXPECT_EQ((std::vector<std::string>{"big.zip:200", "server-error.zip:500", "small.zip:200"}),
              finished);
    EXPECT_EQ(1u, failed.size());
    EXPECT_EQ(big, gctest::readFile(documents() + "/big.zip"));
    EXPECT_EQ(small, gctest::readFile(documents() + "/small.zip"));
    // A non-404 error reply is saved too: whoever unpacks it finds out it is no archive.
    EXPECT_EQ("<html>oops</html>", gctest::readFile(documents() + "/server-error.zip"));
    ASSERT_FALSE(progress.empty());
    // Progress reaches 1 although one of the four requests failed, so a failed request must not
    // leave the total short.
    EXPECT_FLOAT_EQ(1.0f, progress.back());
    // Starts at 1 because each value is compared with the one before it. Equal neighbours are
    // allowed; a step back is not.
    for (std::size_t i = 1; i < progress.size(); ++i)
    {
        EXPECT_LE(progress[i - 1], progress[i]);
    }
    EXPECT_EQ(0, queue->requestsCount());
}

TEST_F(HTTPTest, ResetQueueReportsNothingMore)
{
    HTTPServer::Route slow;
    // The delay keeps the answer outstanding while reset is called just after go.
    slow.delaySeconds = 0.2;
    slow.body = "late";
    m_server.route("/slow", slow);
    auto queue = host::HTTPRequestQueue::create();
    int reports = 0;
    queue->setRequestDidFinish([&](host::HTTPRequest&) { ++reports; });
    queue->setRequestDidFail([&](host::HTTPRequest&) { ++reports; });
    queue->setQueueDidFinish([&](host::HTTPRequestQueue&) { ++reports; });
    auto request = host::HTTPRequest::requestWithURL(m_server.url("/slow"));
    queue->addOperation(request);
    queue->go();
    queue->reset();
    // The queue forgets its requests at once, without waiting for the transfer to end. The test
    // keeps its own pointer to the request and can still ask it whether it has finished.
    EXPECT_EQ(0, queue->requestsCount());
    // The cancelled transfer still ends on its worker; its end must not reach the handlers.
    hosttest::pumpUntil([&] { return request->isFinished(); });
    // One more pump after the request has finished, so that a report still waiting on the main
    // queue would run now and be counted.
    MainQueue::shared()->pump();
    EXPECT_EQ(0, reports);
}

// What the SDK and the updater do in one frame loop: a signed POST whose completion arrives
// on the main queue, then a queued download reported on the main queue, all of it driven by
// the run loop's stage of the program's frame.
TEST_F(HTTPTest, PostThenQueuedDownloadDrivenByTheFrameLoop)
{
    m_server.route("/init", 200, "{\"status\":\"VXCSH_000\",\"msg\":\"ok\"}");
    const std::string archive(64 * 1024, 'z');
    m_server.route("/res/a.zip", 200, archive);

    base::FrameLoop frames;
    MainQueue::shared()->addToFrameLoop(&frames);
    // Stands in for the program's main loop: it runs frames until the condition holds or 10
    // seconds have passed. The sleep of 1 ms gives the worker threads time between frames. The
    // condition is asked again at the end, so one that came true in the last frame still counts.
    auto runFramesUntil = [&](const std::function<bool()>& done) {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < limit)
        {
            frames.runFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };

    std::vector<std::string> events;
    // Declared outside the completion that creates it, because the queue has to live on after that
    // completion returns, until its download has been reported.
    std::shared_ptr<host::HTTPRequestQueue> queue;
    host::NSURLRequest post(m_server.url("/init"), 6);
    post.httpMethod = "POST";
    post.httpBody = "{\"appId\":\"1\",\"sign\":\"abc\"}";
    post.setValueForHTTPHeaderField("application/x-www-form-urlencoded", "Content-Type");
    host::NSURLConnection::sendAsynchronousRequest(
        post, MainQueue::shared(),
        [&](const host::NSHTTPURLResponse& response, const std::string& data,
            const host::NSErrorPtr& error) {
            // A fatal check inside the lambda leaves just the lambda. No queue is then started,
            // the three events do not come together, and the wait below fails the test.
            ASSERT_TRUE(MainQueue::shared()->isMainThread());
            ASSERT_FALSE(error);
            events.push_back("init " + std::to_string(response.statusCode) + " " + data);

            queue = host::HTTPRequestQueue::create();
            auto download = host::HTTPRequest::requestWithURL(m_server.url("/res/a.zip"));
            download->setTimeOutSeconds(10);
            download->setDownloadDestinationPath(documents() + "/a.zip");
            queue->setRequestDidFinish([&](host::HTTPRequest& request) {
                EXPECT_TRUE(MainQueue::shared()->isMainThread());
                events.push_back("downloaded " + std::to_string(request.responseStatusCode()));
            });
            queue->setQueueDidFinish([&](host::HTTPRequestQueue&) {
                EXPECT_TRUE(MainQueue::shared()->isMainThread());
                events.push_back("queue done");
            });
            queue->addOperation(download);
            queue->go();
        });
    // No frame has run yet, so no completion may have been called, however fast the server
    // answered.
    EXPECT_TRUE(events.empty());
    // Three events make the full chain: the reply to the POST, the finished download and the end
    // of the queue.
    ASSERT_TRUE(runFramesUntil([&] { return events.size() == 3; }));
    EXPECT_EQ((std::vector<std::string>{"init 200 {\"status\":\"VXCSH_000\",\"msg\":\"ok\"}",
                                        "downloaded 200", "queue done"}),
              events);
    EXPECT_EQ(archive, gctest::readFile(documents() + "/a.zip"));

    std::vector<HTTPServer::RecordedRequest> seen = m_server.requests();
    // The download is created inside the completion of the POST, so the server must have recorded
    // exactly these two requests, in this order.
    ASSERT_EQ(2u, seen.size());
    EXPECT_EQ("POST", seen[0].method);
    EXPECT_EQ("/init", seen[0].path);
    EXPECT_EQ("{\"appId\":\"1\",\"sign\":\"abc\"}", seen[0].body);
    EXPECT_EQ("application/x-www-form-urlencoded", seen[0].header("Content-Type"));
    EXPECT_EQ("GET", seen[1].method);
}

} // namespace
