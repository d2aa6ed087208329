// The TCP client against a listener on 127.0.0.1: connect and its failure,
// whole sends, bounded receives, the peer's close, a shutdown that wakes a
// waiting receive, the peer's address; the host name's loopback address and
// the process's id and arguments.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/GameError.h"
#include "platform/Process.h"
#include "platform/TcpClient.h"
#include "tests/support/TestServer.h"

namespace {

using namespace std::chrono_literals;
using platform::TcpClient;

TEST(TcpClient, SendsWholeAndReceivesWhatThePeerWrites) {
  testsupport::TestServer server;
  TcpClient c("127.0.0.1", server.port(), 2s);
  // The server takes connections on its own time, so client(0) may be asked for only after this
  // wait.
  ASSERT_TRUE(server.waitForClients(1));
  EXPECT_TRUE(c.peerIsLoopback());
  EXPECT_EQ(c.peerAddress(), "127.0.0.1");
  // Large enough that one socket write may take only part of it, so sendAll has to carry on until
  // the last byte is out.
  const std::vector<uint8_t> big(200'000, 7);
  c.sendAll(big);
  EXPECT_TRUE(server.client(0).waitForBytes(big.size()));
  EXPECT_EQ(server.client(0).received(), big);

  const std::vector<uint8_t> hello = {'h', 'i'};
  server.client(0).sendRaw(hello);
  const auto got = c.receive(1024, 2s);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(*got, hello);
}

TEST(TcpClient, AReceiveEndsEmptyWhenThePeerClosesAndNothingWhenTimeRunsOut) {
  testsupport::TestServer server;
  TcpClient c("127.0.0.1", server.port(), 2s);
  ASSERT_TRUE(server.waitForClients(1));
  const auto start = std::chrono::steady_clock::now();
  // The optional tells two endings apart: no value means the time ran out with the connection
  // still open, an empty vector means the peer closed.
  EXPECT_FALSE(c.receive(1024, 60ms).has_value()) << "nothing came";
  // The bound is 10 ms below the timeout, which leaves room for timer rounding.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
  server.client(0).close();
  const auto closed = c.receive(1024, 2s);
  ASSERT_TRUE(closed.has_value());
  EXPECT_TRUE(closed->empty()) << "0 bytes: the peer closed";
}

TEST(TcpClient, AShutdownWakesAReceiveThatWaitsForEver) {
  testsupport::TestServer server;
  TcpClient c("127.0.0.1", server.port(), 2s);
  // With nullopt as its timeout the receive has no limit of its own, so it needs a second thread
  // and something else to end it.
  auto waiting = std::async(std::launch::async, [&] { return c.receive(1024, std::nullopt); });
  // Still waiting after 50 ms, so the shutdown below meets a receive that is really blocked.
  EXPECT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
  c.shutdown();
  ASSERT_EQ(waiting.wait_for(2s), std::future_status::ready);
  const auto got = waiting.get();
  ASSERT_TRUE(got.has_value());
  // A local shutdown looks to the receiver like the peer's close: a value holding 0 bytes.
  EXPECT_TRUE(got->empty());
  EXPECT_THROW(c.sendAll(std::vector<uint8_t>{1}), GameError);
  EXPECT_TRUE(server.client(0).waitForPeerClose());
}

TEST(TcpClient, ARefusedConnectionOrANameIsAnError) {
  int port = 0;
  {
    // Borrows a port from a real listener and stops it, so the number is valid but nothing answers
    // there.
    testsupport::TestServer gone;
    port = gone.port();
    gone.stopListening();
  }
  EXPECT_THROW(TcpClient("127.0.0.1", port, 1s), GameError);
  EXPECT_THROW(TcpClient("localhost", port, 1s), GameError) << "numeric addresses only";
}

TEST(TcpClient, TheHostNamesLoopbackAddressIsALoopbackAddress) {
  const std::string a = platform::loopbackAddressOfHostName();
  EXPECT_TRUE(a.rfind("127.", 0) == 0 || a == "::1") << a;
}

TEST(Process, KnowsItsIdAndTheArgumentsMainRecorded) {
  EXPECT_EQ(platform::process::id(), static_cast<int>(::getpid()));
  platform::process::setArguments({"-port", "4000"});
  EXPECT_EQ(platform::process::arguments(), (std::vector<std::string>{"-port", "4000"}));
  // The argument list is process-wide and each call replaces it whole, so this also leaves it
  // empty for later tests.
  platform::process::setArguments({});
  EXPECT_TRUE(platform::process::arguments().empty());
}

}  // namespace
