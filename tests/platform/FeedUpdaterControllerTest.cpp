// SPDX-FileCopyrightText: 2026 The Lorva developers
// SPDX-License-Identifier: MIT
#include "platform/FeedUpdaterController.h"

#include "platform/FeedDownload.h"
#include "support/FeedServer.h"
#include "support/SignedFeed.h"
#include "support/TestHome.h"
#include "support/Waiting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>

#include <gmock/gmock.h>

namespace lorva {
namespace {

using namespace std::chrono_literals;
using test::answer;
using test::drip;
using test::endless;
using test::FeedMakers;
using test::FeedServer;
using test::raw;
using test::redirect;
using Kind = UpdateOutcome::Kind;

const FeedMakers kMakers;
/// Ends within a minute even where the machine is busy; nothing waits for it.
constexpr std::chrono::milliseconds kAmple = 60s;

ReleaseFeedSettings settings(const QUrl &address, std::chrono::milliseconds patience = kAmple)
{
    return {address, kMakers.publicKey().toBase64(), patience};
}

/// Asks once, and gives what came of it.
UpdateOutcome lookAt(const ReleaseFeedSettings &settings, const QString &running = "1.2")
{
    FeedUpdaterController updater(settings, running);
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_TRUE(updater.start());
    std::vector<UpdateOutcome> outcomes;
    updater.onOutcome = [&](const UpdateOutcome &outcome) {
        EXPECT_TRUE(updater.canCheckForUpdates());
        outcomes.push_back(outcome);
    };
    updater.checkForUpdates();
    EXPECT_FALSE(updater.canCheckForUpdates());
    EXPECT_TRUE(outcomes.empty()) << "never at once";
    EXPECT_TRUE(test::waitUntil([&] { return !outcomes.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(outcomes.size(), 1U);
    return outcomes.empty() ? UpdateOutcome{} : outcomes.front();
}

TEST(FeedUpdaterController, TellsWhetherThereIsANewerRelease)
{
    const struct
    {
        const char *announced;
        const char *running;
        Kind kind;
    } rows[]{
        {"1.3", "1.2", Kind::newer},       {"1.10", "1.9", Kind::newer},
        {"1.2", "1.2-beta2", Kind::newer}, {"1.2.0", "1.2", Kind::upToDate},
        {"1.1", "1.2", Kind::upToDate},    {"1.2-rc1", "1.2", Kind::upToDate},
    };
    for (const auto &row : rows) {
        const FeedServer server({{"/feed", answer("200 OK", kMakers.release(row.announced))}});
        const UpdateOutcome outcome =
            lookAt(settings(server.address()), QString::fromLatin1(row.running));
        EXPECT_EQ(int(outcome.kind), int(row.kind)) << row.announced;
        ASSERT_TRUE(outcome.release);
        EXPECT_EQ(outcome.release->version, QString::fromLatin1(row.announced));
        EXPECT_FALSE(outcome.error);
    }
}

TEST(FeedUpdaterController, TellsApartWhatFails)
{
    const QByteArray good = kMakers.release("1.3");
    const QByteArray ok = "HTTP/1.1 200 OK\r\n";
    const QByteArray packed = "Content-Encoding: gzip\r\n";
    const auto length = [](qsizetype bytes) {
        return QByteArray("Content-Length: " + QByteArray::number(bytes) + "\r\n\r\n");
    };
    const struct
    {
        const char *what;
        FeedServer::Answer answer;
        ErrorKind kind;
        std::chrono::milliseconds patience = kAmple;
    } rows[]{
        {"no such file", answer("404 Not Found", good), ErrorKind::notFound},
        {"out of order", answer("500 Oops", good), ErrorKind::notFound},
        {"nothing to say", answer("204 No Content", ""), ErrorKind::notFound},
        {"not changed", answer("304 Not Modified", ""), ErrorKind::notFound},
        {"a part", answer("206 Partial Content", good), ErrorKind::notFound},
        {"who are you", answer("401 No", "", "WWW-Authenticate: Basic realm=\"x\"\r\n"),
         ErrorKind::notFound},
        {"your ticket", answer("401 No", "", "WWW-Authenticate: Negotiate\r\n"),
         ErrorKind::notFound},
        {"to nowhere", answer("302 Found", ""), ErrorKind::notFound},
        {"empty", answer("200 OK", ""), ErrorKind::malformed},
        {"a page", answer("200 OK", "<html></html>"), ErrorKind::malformed},
        {"others' word", answer("200 OK", FeedMakers('X').release("1.3")), ErrorKind::invalidValue},
        {"a later format", answer("200 OK", kMakers.feed(R"({"format":2})")),
         ErrorKind::unsupported},
        {"another product", answer("200 OK", kMakers.feed(R"({"format":1,"product":"x"})")),
         ErrorKind::typeMismatch},
        {"packed, it says", answer("200 OK", "\x1f\x8b" + good, packed), ErrorKind::malformed},
        {"huge", answer("200 OK", QByteArray(65537, ' ')), ErrorKind::tooLarge},
        {"endless", endless(ok + "\r\n", QByteArray(65536, ' ')), ErrorKind::tooLarge},
        {"endless after a small length", endless(ok + length(10), QByteArray(65536, ' ')),
         ErrorKind::malformed},
        {"endless after a huge length",
         endless(ok + length(1'000'000'000'000), QByteArray(65536, ' ')), ErrorKind::tooLarge},
        {"endless in chunks",
         endless(ok + "Transfer-Encoding: chunked\r\n\r\n",
                 "1000\r\n" + QByteArray(0x1000, ' ') + "\r\n"),
         ErrorKind::tooLarge},
        {"cut", raw(ok + length(good.size()) + good.chopped(1)), ErrorKind::ioFailure},
        {"hung up", raw(""), ErrorKind::ioFailure},
        {"no web server", raw("SSH-2.0-OpenSSH\r\n\r\n"), ErrorKind::ioFailure},
        {"silent", [](QTcpSocket &) {}, ErrorKind::cancelled, 20ms},
        {"slow", drip(ok + length(good.size())), ErrorKind::cancelled, 50ms},
        {"slow in its headers", drip(ok + "X-Long: "), ErrorKind::cancelled, 50ms},
        {"slow where it leads away", drip("HTTP/1.1 302 Found\r\nLocation: /x\r\n" + length(999)),
         ErrorKind::cancelled, 50ms},
    };
    for (const auto &row : rows) {
        const FeedServer server({{"/feed", row.answer}});
        const UpdateOutcome outcome = lookAt(settings(server.address(), row.patience));
        EXPECT_EQ(int(outcome.kind), int(Kind::failed)) << row.what;
        EXPECT_FALSE(outcome.release) << row.what;
        ASSERT_TRUE(outcome.error) << row.what;
        EXPECT_EQ(int(outcome.error->kind), int(row.kind))
            << row.what << ": " << outcome.error->detail.toStdString();
        // Where a connection breaks off before any answer, Qt tries again by itself.
        EXPECT_TRUE(server.requests.size() == 1 || row.kind != ErrorKind::notFound) << row.what;
        EXPECT_TRUE(test::waitUntil([&] { return server.connections == 0; })) << row.what;
    }
}

TEST(FeedUpdaterController, DoesNotReadOnWhenPatienceEndsBetweenRedirects)
{
    const FeedServer server({{"/feed", redirect("/slow")}, {"/slow", drip("HTTP/1.1 200 OK\r\n")}});
    const UpdateOutcome outcome = lookAt(settings(server.address(), 60ms));
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(int(outcome.error->kind), int(ErrorKind::cancelled));
}

TEST(FeedUpdaterController, FollowsFewAndOnlySafeRedirects)
{
    const FeedServer::Answer good = answer("200 OK", kMakers.release("1.3"));
    const FeedServer elsewhere({{"/feed", good}});
    const QByteArray there = elsewhere.address().toEncoded();
    const struct
    {
        std::map<QByteArray, FeedServer::Answer> answers;
        std::optional<ErrorKind> failure;
        qsizetype requests;
    } rows[]{
        {{{"/feed", redirect("/new")}, {"/new", good}}, std::nullopt, 2},
        {{{"/feed", redirect(there)}}, std::nullopt, 1},
        {{{"/feed", redirect("/1")}, {"/1", redirect("/2")}, {"/2", redirect("/3")}, {"/3", good}},
         std::nullopt,
         4},
        {{{"/feed", redirect("/feed")}}, ErrorKind::permissionDenied, 4},
        {{{"/feed", redirect("http://192.0.2.1/feed")}}, ErrorKind::permissionDenied, 1},
        {{{"/feed", redirect("//192.0.2.1/feed")}}, ErrorKind::permissionDenied, 1},
        {{{"/feed", redirect("file:///etc/passwd")}}, ErrorKind::permissionDenied, 1},
        {{{"/feed", redirect("data:,x")}}, ErrorKind::permissionDenied, 1},
        {{{"/feed", redirect("https://me:word@127.0.0.1/")}}, ErrorKind::permissionDenied, 1},
        {{{"/feed", redirect("https://")}}, ErrorKind::permissionDenied, 1},
    };
    for (const auto &row : rows) {
        const FeedServer server(row.answers);
        const UpdateOutcome outcome = lookAt(settings(server.address()));
        EXPECT_EQ(outcome.error.has_value(), row.failure.has_value());
        if (outcome.error && row.failure) {
            EXPECT_EQ(int(outcome.error->kind), int(*row.failure))
                << outcome.error->detail.toStdString();
        }
        EXPECT_EQ(server.requests.size(), row.requests);
    }
    EXPECT_EQ(elsewhere.requests.size(), 1);
}

TEST(FeedUpdaterController, TellsAServerNothingAboutTheUser)
{
    const FeedServer server({{"/feed", redirect("/new", "Set-Cookie: who=you\r\n")},
                             {"/new", answer("200 OK", kMakers.release("1.3"))}});
    lookAt(settings(server.address()));
    ASSERT_EQ(server.requests.size(), 2);
    QList<QByteArray> lines = server.requests.last().trimmed().split('\n');
    for (QByteArray &line : lines)
        line = line.trimmed();
    EXPECT_EQ(lines.takeFirst(), "GET /new HTTP/1.1");
    EXPECT_THAT(lines,
                testing::UnorderedElementsAre(
                    "Host: " + server.address().authority().toUtf8(), "User-Agent: Lorva/1.2",
                    "Accept: application/json", "Accept-Encoding: identity", "Accept-Language: *",
                    "Cache-Control: no-cache", "Pragma: no-cache", "Connection: Keep-Alive"));
}

/// A web server whose certificate nobody vouches for.
std::unique_ptr<QSslServer> impostor()
{
    const FilePath folder = test::TestHome::instance().makeFolder("impostor");
    const QString key = QString::fromUtf8(folder.child("key.pem").bytes());
    const QString certificate = QString::fromUtf8(folder.child("certificate.pem").bytes());
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-batch", "-subj", "/CN=localhost", "-keyout", key, "-out",
                   certificate});
    EXPECT_TRUE(openssl.waitForFinished());
    QFile keyFile(key);
    EXPECT_TRUE(keyFile.open(QIODevice::ReadOnly));
    QSslConfiguration configuration;
    configuration.setPrivateKey(QSslKey(&keyFile, QSsl::Ec));
    configuration.setLocalCertificateChain(QSslCertificate::fromPath(certificate));
    EXPECT_FALSE(configuration.privateKey().isNull() || configuration.localCertificate().isNull());
    auto server = std::make_unique<QSslServer>();
    server->setSslConfiguration(configuration);
    return server;
}

TEST(FeedUpdaterController, BelievesNoImpostor)
{
    const FeedServer::Answer good = answer("200 OK", kMakers.release("1.3"));
    const FeedServer secure({{"/feed", good}}, impostor());
    const FeedServer leading({{"/feed", redirect(secure.address("https").toEncoded())}});
    for (const QUrl &address : {secure.address("https"), leading.address()}) {
        const UpdateOutcome outcome = lookAt(settings(address));
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(int(outcome.error->kind), int(ErrorKind::permissionDenied))
            << outcome.error->detail.toStdString();
    }
    EXPECT_TRUE(secure.requests.isEmpty());
    EXPECT_EQ(leading.requests.size(), 1);
}

TEST(FeedUpdaterController, StartsOnlyWithAnAddressAndAKeyThatItCanUse)
{
    const QByteArray key = kMakers.publicKey().toBase64();
    const struct
    {
        const char *address;
        QByteArray key;
        std::optional<ErrorKind> failure;
        const char *running = "1.2";
    } rows[]{
        {"https://lorva.example/feed", key, std::nullopt},
        {"http://127.0.0.1:80/feed", key, std::nullopt},
        {"http://127.9.9.9/feed", key, std::nullopt},
        {"http://[::1]/feed", key, std::nullopt},
        {"http://localhost/feed", key, std::nullopt},
        {"", key, ErrorKind::unsupported},
        {"http://lorva.example/feed", key, ErrorKind::invalidValue},
        {"http://127.0.0.1.lorva.example/feed", key, ErrorKind::invalidValue},
        {"http://localhost.lorva.example/feed", key, ErrorKind::invalidValue},
        {"http://0.0.0.0/feed", key, ErrorKind::invalidValue},
        {"http://[fe80::1]/feed", key, ErrorKind::invalidValue},
        {"ftp://lorva.example/feed", key, ErrorKind::invalidValue},
        {"file:///feed", key, ErrorKind::invalidValue},
        {"lorva.example/feed", key, ErrorKind::invalidValue},
        {"https://", key, ErrorKind::invalidValue},
        {"https://lorva example/", key, ErrorKind::invalidValue},
        {"https://me:word@lorva.example/", key, ErrorKind::invalidValue},
        {"https://lorva.example/feed", "", ErrorKind::invalidValue},
        {"https://lorva.example/feed", "c2hvcnQ=", ErrorKind::invalidValue},
        {"https://lorva.example/feed", key, ErrorKind::invalidValue, "1.2\r\nCookie: x"},
    };
    for (const auto &row : rows) {
        const QUrl address(QString::fromLatin1(row.address), QUrl::StrictMode);
        FeedUpdaterController updater({address, row.key}, QString::fromLatin1(row.running));
        updater.onOutcome = [](const UpdateOutcome &) { ADD_FAILURE() << "was never started"; };
        const Result<void> started = updater.start();
        EXPECT_EQ(updater.canCheckForUpdates(), !row.failure) << row.address;
        ASSERT_EQ(bool(started), !row.failure) << row.address;
        if (started)
            continue;
        EXPECT_EQ(int(started.error().kind), int(*row.failure)) << row.address;
        EXPECT_FALSE(started.error().detail.isEmpty());
        updater.checkForUpdates();
    }
    QCoreApplication::processEvents();
}

TEST(FeedUpdaterController, NeverGoesFromSafeToUnsafe)
{
    const struct
    {
        const char *from;
        const char *to;
        bool isSafe;
    } rows[]{
        {"https://a.example/", "https://b.example/", true},
        {"https://a.example/", "http://a.example/", false},
        {"https://a.example/", "https://127.0.0.1/", false},
        {"https://a.example/", "https://localhost/", false},
        {"https://127.0.0.1/", "http://127.0.0.1/", false},
        {"http://127.0.0.1/", "https://a.example/", true},
        {"http://127.0.0.1/", "http://[::1]/", true},
    };
    for (const auto &row : rows)
        EXPECT_EQ(bool(checkRedirect(QUrl(QString::fromLatin1(row.from)),
                                     QUrl(QString::fromLatin1(row.to)))),
                  row.isSafe)
            << row.from << " to " << row.to;
}

TEST(FeedUpdaterController, LooksOnceAtATimeAndAsOftenAsAsked)
{
    const FeedServer server({{"/feed", answer("200 OK", kMakers.release("1.3"))}});
    FeedUpdaterController updater(settings(server.address()), "1.2");
    ASSERT_TRUE(updater.start());
    int outcomes = 0;
    updater.onOutcome = [&](const UpdateOutcome &outcome) {
        EXPECT_EQ(int(outcome.kind), int(Kind::newer));
        if (++outcomes < 3)
            updater.checkForUpdates();
    };
    updater.checkForUpdates();
    updater.checkForUpdates();
    EXPECT_TRUE(test::waitUntil([&] { return outcomes == 3 && updater.canCheckForUpdates(); }));
    EXPECT_EQ(server.requests.size(), 3);
}

TEST(FeedUpdaterController, MayBeDestroyedAtAnyTime)
{
    const FeedServer server({{"/feed", drip("HTTP/1.1 200 OK\r\n\r\n")},
                             {"/good", answer("200 OK", kMakers.release("1.3"))}});
    const auto never = [](const UpdateOutcome &) { ADD_FAILURE() << "nobody is left to tell"; };
    for (const bool waitsForServer : {false, true}) {
        FeedUpdaterController updater(settings(server.address()), "1.2");
        ASSERT_TRUE(updater.start());
        updater.onOutcome = never;
        updater.checkForUpdates();
        EXPECT_TRUE(test::waitUntil([&] { return !waitsForServer || server.connections == 1; }));
    }
    EXPECT_TRUE(test::waitUntil([&] { return server.connections == 0; }));

    auto updater =
        std::make_unique<FeedUpdaterController>(settings(server.address("http", "/good")), "1.2");
    ASSERT_TRUE(updater->start());
    updater->onOutcome = [&](const UpdateOutcome &) { updater.reset(); };
    updater->checkForUpdates();
    EXPECT_TRUE(test::waitUntil([&] { return !updater; }));
}

} // namespace
} // namespace lorva
