// The stand-in's HTTP client against a loopback server, and its JSON reader.
#include "HTTP/Client.hpp"
#include "JSON/JDOM.hpp"
#include "StandIn/Calls.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace HTTP::Client;
using HTTP::MessageHeader::Method;

// A server on a free loopback port; routes go in before Start.
class LocalServer {
public:
	~LocalServer () { Stop (); }

	void Start ()
	{
		port = server.bind_to_any_port ("127.0.0.1");
		thread = std::thread ([this] { server.listen_after_bind (); });
		while (!server.is_running ())
			std::this_thread::yield ();
	}

	void Stop ()
	{
		if (thread.joinable ()) {
			server.stop ();
			thread.join ();
		}
	}

	std::string Url () const { return "http://127.0.0.1:" + std::to_string (port); }

	httplib::Server server;

private:
	int port = 0;
	std::thread thread;
};

std::string ClosedServerUrl ()
{
	LocalServer gone;
	gone.Start ();
	return gone.Url ();
}

std::string Pattern (size_t size)
{
	std::string bytes (size, '\0');
	for (size_t i = 0; i < size; ++i)
		bytes[i] = static_cast<char> ('a' + (i * 7) % 26);
	return bytes;
}

std::string ReadInPieces (BodyChannel& body, USize pieceSize)
{
	std::string bytes;
	std::string piece (pieceSize, '\0');
	while (USize count = body.Read (piece.data (), pieceSize))
		bytes.append (piece.data (), count);
	return bytes;
}

// Which kind of failure an action ends in.
std::string FailureOf (const std::function<void ()>& action)
{
	try {
		action ();
	} catch (const UnsupportedSchemeException&) {
		return "scheme";
	} catch (const ConnectionException&) {
		return "connection";
	} catch (const InvalidRequestException&) {
		return "invalid";
	} catch (const CommunicationException&) {
		return "communication";
	} catch (const ClientException&) {
		return "client";
	}
	return "none";
}

TEST (HttpClient, StreamsABodyLargerThanItsReadAheadWithStatusAndHeaders)
{
	const std::string content = Pattern (3 * 1024 * 1024 + 17);
	std::string seenPath, seenQuery;
	LocalServer local;
	local.server.Get ("/files/data.bin", [&] (const httplib::Request& request, httplib::Response& response) {
		seenPath = request.path;
		seenQuery = request.get_param_value ("x");
		response.headers.emplace ("X-Twice", "a");
		response.headers.emplace ("X-Twice", "b");
		response.set_content (content, "application/octet-stream");
	});
	local.Start ();

	ClientConnection connection (GS::UniString (local.Url ()));
	connection.SetTimeout (5000);
	connection.Connect ();
	// A whole URL as the target goes out as its path and query.
	connection.Send (Request (Method::Get, GS::UniString (local.Url () + "/files/data.bin?x=1")));
	Response response;
	BodyChannel& body = connection.BeginReceive (response);

	EXPECT_EQ (response.GetStatusCode (), 200);
	UInt64 length = 0;
	ASSERT_TRUE (response.GetContentLength (length));
	EXPECT_EQ (length, content.size ());
	GS::UniString twice;
	ASSERT_TRUE (response.GetResponseHeaderFieldCollection ().Get ("x-twice", twice));
	EXPECT_EQ (twice, GS::UniString ("a,b"));
	EXPECT_EQ (ReadInPieces (body, 65536), content);
	char spare[8];
	EXPECT_EQ (body.Read (spare, sizeof (spare)), 0u);
	connection.FinishReceive ();
	connection.Close (false);

	EXPECT_EQ (seenPath, "/files/data.bin");
	EXPECT_EQ (seenQuery, "1");
}

TEST (HttpClient, HandsRedirectsToTheCaller)
{
	int targetHits = 0;
	LocalServer local;
	local.server.Get ("/from", [] (const httplib::Request&, httplib::Response& response) {
		response.status = 302;
		response.set_header ("Location", "/to");
	});
	local.server.Get ("/to", [&] (const httplib::Request&, httplib::Response&) { ++targetHits; });
	local.Start ();

	ClientConnection connection (GS::UniString (local.Url ()));
	connection.Connect ();
	connection.Send (Request (Method::Get, "/from"));
	Response response;
	connection.BeginReceive (response).ReadAll ();

	EXPECT_EQ (response.GetStatusCode (), 302);
	GS::Array<GS::UniString> location = response.GetResponseHeaderFieldCollection ().GetValues ("Location");
	ASSERT_EQ (location.GetSize (), 1u);
	EXPECT_EQ (location[0], GS::UniString ("/to"));
	EXPECT_EQ (targetHits, 0);
	EXPECT_THROW (connection.SetFollowRedirect (true), ClientException);
}

TEST (HttpClient, PostsABodyWithTheCallersHeaders)
{
	std::string seenBody, seenType, seenAgent;
	LocalServer local;
	local.server.Post ("/element_notification", [&] (const httplib::Request& request, httplib::Response& response) {
		seenBody = request.body;
		seenType = request.get_header_value ("Content-Type");
		seenAgent = request.get_header_value ("User-Agent");
		response.status = 204;
	});
	local.Start ();

	const std::string payload = "{\"elements\":[]}\n";
	Request request (Method::Post, "/element_notification");
	request.GetRequestHeaderFieldCollection ().Add ("Content-Type", "application/json");
	request.GetRequestHeaderFieldCollection ().Add ("User-Agent", "Tester/1.0");
	ClientConnection connection (GS::UniString (local.Url ()));
	connection.Connect ();
	connection.Send (request, payload.data (), static_cast<USize> (payload.size ()));
	connection.Close (true);

	EXPECT_EQ (seenBody, payload);
	EXPECT_EQ (seenType, "application/json");
	EXPECT_EQ (seenAgent, "Tester/1.0");
}

TEST (HttpClient, RefusesWhatItCannotReachOrWouldCorrupt)
{
	LocalServer local;
	local.server.Get ("/.*", [] (const httplib::Request&, httplib::Response& response) { response.set_content ("x", "text/plain"); });
	local.Start ();
	const std::string closed = ClosedServerUrl ();

	struct Case {
		std::string url;
		std::string path;
		std::string headerValue;
		const char* expected;
	};
	const Case cases[] = {
		{ "https://127.0.0.1:8443", "/", "", "scheme" },
		{ "ftp://127.0.0.1", "/", "", "scheme" },
		{ "http://example.com", "/", "", "connection" },			// the stand-in stays on this machine
		{ "http://10.1.2.3:80", "/", "", "connection" },
		{ "127.0.0.1:80", "/", "", "invalid" },
		{ "http://user:secret@127.0.0.1:80", "/", "", "invalid" },
		{ "http://127.0.0.1:99999", "/", "", "invalid" },
		{ closed, "/", "", "connection" },
		{ local.Url (), "/x\r\nInjected: 1", "", "invalid" },
		{ local.Url (), "/x", "agent\r\nInjected: 1", "invalid" },
		{ local.Url (), "/x", "agent", "none" },
	};
	for (const Case& c : cases) {
		SCOPED_TRACE (c.url + " " + c.path);
		EXPECT_EQ (FailureOf ([&] {
			ClientConnection connection (GS::UniString (c.url));
			connection.Connect ();
			Request request (Method::Get, GS::UniString (c.path));
			if (!c.headerValue.empty ())
				request.GetRequestHeaderFieldCollection ().Add ("User-Agent", GS::UniString (c.headerValue));
			connection.Send (request);
		}), c.expected);
	}
}

TEST (HttpClient, DroppedBodyDeliversWhatArrivedThenThrows)
{
	LocalServer local;
	local.server.Get ("/cut", [] (const httplib::Request&, httplib::Response& response) {
		response.set_content_provider (1000, "application/octet-stream", [] (size_t, size_t, httplib::DataSink& sink) {
			sink.write ("0123456789", 10);
			return false;
		});
	});
	local.Start ();

	ClientConnection connection (GS::UniString (local.Url ()));
	connection.Connect ();
	connection.Send (Request (Method::Get, "/cut"));
	Response response;
	BodyChannel& body = connection.BeginReceive (response);
	UInt64 length = 0;
	ASSERT_TRUE (response.GetContentLength (length));
	EXPECT_EQ (length, 1000u);

	char buffer[4096];
	std::string received;
	EXPECT_EQ (FailureOf ([&] {
		while (USize count = body.Read (buffer, sizeof (buffer)))
			received.append (buffer, count);
	}), "communication");
	EXPECT_EQ (received, "0123456789");
}

TEST (HttpClient, AnswerThatTakesLongerThanTheTimeOutFails)
{
	std::mutex mutex;
	std::condition_variable changed;
	bool released = false;
	LocalServer local;
	local.server.Get ("/slow", [&] (const httplib::Request&, httplib::Response& response) {
		std::unique_lock lock (mutex);
		changed.wait (lock, [&] { return released; });
		response.set_content ("late", "text/plain");
	});
	local.Start ();

	ClientConnection connection (GS::UniString (local.Url ()));
	connection.SetTimeout (200);
	connection.Connect ();
	EXPECT_EQ (FailureOf ([&] { connection.Send (Request (Method::Get, "/slow")); }), "communication");

	{
		std::lock_guard lock (mutex);
		released = true;
	}
	changed.notify_all ();
}

TEST (HttpClient, InjectedFaultFailsTheCallAndTheCallIsLogged)
{
	LocalServer local;
	local.server.Get ("/", [] (const httplib::Request&, httplib::Response& response) { response.set_content ("{}", "application/json"); });
	local.Start ();
	const GS::UniString url (local.Url ());

	const char* functions[] = {
		"HTTP::Client::ClientConnection::Connect",
		"HTTP::Client::ClientConnection::Send",
		"HTTP::Client::ClientConnection::BeginReceive",
	};
	for (const char* function : functions) {
		SCOPED_TRACE (function);
		acstub::ClearFaults ();
		acstub::ClearCallLog ();
		acstub::InjectFault (function, -1);
		EXPECT_EQ (FailureOf ([&] {
			ClientConnection connection (url);
			connection.Connect ();
			connection.Send (Request (Method::Get, "/"));
			Response response;
			connection.BeginReceive (response);
		}), "client");
		const std::vector<acstub::CallRecord> calls = acstub::GetCalls (function);
		ASSERT_EQ (calls.size (), 1u);
		EXPECT_EQ (calls[0].key, local.Url ());
		EXPECT_EQ (calls[0].result, -1);
	}
	acstub::ClearFaults ();
}

TEST (JsonReader, ReadsEveryKindAndKeepsMemberOrder)
{
	const char* text = R"({"s": "a\u00d7\ud83d\ude00", "n": -1.5e2, "big": 12345678901, "t": true, "f": false,
		"z": null, "a": [1, "two", {}], "dup": 1, "dup": 2})";
	const JSON::ValueRef root = JSON::JDOMParser ().Parse (text);
	const auto object = JSON::Cast<JSON::ObjectValue> (root);

	ASSERT_EQ (object->GetSize (), 9u);
	EXPECT_EQ (object->GetMemberAt (0).first, GS::UniString ("s"));
	EXPECT_EQ (object->GetMemberAt (6).first, GS::UniString ("a"));
	EXPECT_EQ (JSON::Cast<JSON::StringValue> (object->GetMember ("s"))->Get ().ToUtf16 (), u"a\u00d7\U0001F600");
	EXPECT_EQ (JSON::Cast<JSON::NumberValue> (object->GetMember ("n"))->Get (), -150.0);
	EXPECT_EQ (JSON::Cast<JSON::NumberValue> (object->GetMember ("big"))->Get (), 12345678901.0);
	EXPECT_TRUE (JSON::Cast<JSON::BoolValue> (object->GetMember ("t"))->Get ());
	EXPECT_FALSE (JSON::Cast<JSON::BoolValue> (object->GetMember ("f"))->Get ());
	EXPECT_EQ (object->GetMember ("z")->GetType (), JSON::Value::Type::Null);
	EXPECT_EQ (JSON::Cast<JSON::NumberValue> (object->GetMember ("dup"))->Get (), 2.0);
	EXPECT_EQ (object->GetMember ("missing"), nullptr);

	const auto array = JSON::Cast<JSON::ArrayValue> (object->GetMandatoryMember ("a"));
	ASSERT_EQ (array->GetSize (), 3u);
	EXPECT_EQ (JSON::Cast<JSON::StringValue> ((*array)[1])->Get (), GS::UniString ("two"));
	int count = 0;
	for (const JSON::ValueRef& item : *array)
		count += item != nullptr;
	EXPECT_EQ (count, 3);

	const auto fromUniString = JSON::Cast<JSON::ObjectValue> (JSON::JDOMParser ().Parse (GS::UniString (u"{\"x\": \"\u00d7\"}")));
	EXPECT_EQ (JSON::Cast<JSON::StringValue> (fromUniString->GetMember ("x"))->Get ().ToUtf16 (), u"\u00d7");
}

TEST (JsonReader, AccessThatDoesNotFitThrows)
{
	const auto object = JSON::Cast<JSON::ObjectValue> (JSON::JDOMParser ().Parse (R"({"s": "text", "a": [1]})"));
	const auto array = JSON::Cast<JSON::ArrayValue> (object->GetMember ("a"));

	EXPECT_THROW (object->GetMandatoryMember ("missing"), JSON::JSONException);
	EXPECT_THROW (JSON::Cast<JSON::ArrayValue> (object->GetMember ("s")), JSON::JSONException);
	EXPECT_THROW (JSON::Cast<JSON::StringValue> (object->GetMember ("missing")), JSON::JSONException);
	EXPECT_THROW (array->Get (1), JSON::JSONException);
	// A platform exception, so callers that catch GS::Exception see it.
	EXPECT_THROW (JSON::Cast<JSON::NumberValue> (object->GetMember ("s")), GS::Exception);
}

TEST (JsonReader, MalformedOrTooDeepTextThrows)
{
	const std::string deepest = std::string (JSON::JDOMParser::MaxDepth, '[') + std::string (JSON::JDOMParser::MaxDepth, ']');
	const std::string tooDeep = "[" + deepest + "]";
	EXPECT_NO_THROW (JSON::JDOMParser ().Parse (deepest));

	const std::string cases[] = {
		"", "   ", "{", "[1,]", "{\"a\" 1}", "nul", "{} {}", "'text'", "{\"a\":1,}", "\"\xff\"", tooDeep,
	};
	for (const std::string& text : cases) {
		SCOPED_TRACE (text.substr (0, 20));
		EXPECT_THROW (JSON::JDOMParser ().Parse (text), JSON::JSONException);
	}
}

TEST (JsonReader, ParsesAResponseBodyStraightFromTheChannel)
{
	LocalServer local;
	local.server.Get ("/release", [] (const httplib::Request&, httplib::Response& response) {
		response.set_content (R"({"tag_name": "1.9.0", "assets": []})", "application/json");
	});
	local.Start ();

	ClientConnection connection (GS::UniString (local.Url ()));
	connection.Connect ();
	connection.Send (Request (Method::Get, "/release"));
	Response response;
	const auto release = JSON::Cast<JSON::ObjectValue> (JSON::JDOMParser ().Parse (connection.BeginReceive (response)));
	EXPECT_EQ (JSON::Cast<JSON::StringValue> (release->GetMember ("tag_name"))->Get (), GS::UniString ("1.9.0"));
	EXPECT_EQ (JSON::Cast<JSON::ArrayValue> (release->GetMember ("assets"))->GetSize (), 0u);
}

}
