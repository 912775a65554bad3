// SetElementNotificationClient and RemoveElementNotificationClient.
#include "Commands/Element/Listing/ListingCommands.hpp"
#include "Services/ElementNotificationHub.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

constexpr const char* LoopbackHostName = "localhost";
constexpr Int32 MinPort = 1;
constexpr Int32 MaxPort = 65535;
// The limits DNS sets for a whole name in text form and for one label between two dots.
constexpr size_t MaxHostNameLength = 253;
constexpr size_t MaxLabelLength = 63;

constexpr const char* ClientAddressProperties = R"(
        "host": {
            "type": "string",
            "description": "Host address of the client: a host name, an IPv4 address or a bracketed IPv6 address. The local machine (localhost) when omitted."
        },
        "port": {
            "type": "integer",
            "description": "Port number of the client (1 to 65535)."
        })";

// ---- the client's address -----------------------------------------------------------------------

bool IsIPv4Address (const std::string& host)
{
	in_addr address {};
	if (inet_pton (AF_INET, host.c_str (), &address) != 1)
		return false;
	// Leading zeros read as octal in some resolvers: only the plain form names one address.
	char plain[INET_ADDRSTRLEN] = {};
	return inet_ntop (AF_INET, &address, plain, sizeof (plain)) != nullptr && host == plain;
}

// The brackets keep the colons of the address apart from the one before the port. Under three
// characters nothing stands between them. For [::1], five characters long, the three in the middle
// go to the parser.
bool IsBracketedIPv6Address (const std::string& host)
{
	if (host.size () < 3 || host.front () != '[' || host.back () != ']')
		return false;
	in6_addr address {};
	return inet_pton (AF_INET6, host.substr (1, host.size () - 2).c_str (), &address) == 1;
}

bool IsHostNameLabel (const std::string& label)
{
	if (label.empty () || label.size () > MaxLabelLength || label.front () == '-' || label.back () == '-')
		return false;
	// The parameter is unsigned char because isalnum is undefined for negative values, which a
	// plain char from a UTF-8 byte can have.
	return std::all_of (label.begin (), label.end (), [] (unsigned char c) { return std::isalnum (c) || c == '-'; });
}

bool IsHostName (const std::string& host)
{
	if (host.empty () || host.size () > MaxHostNameLength)
		return false;
	// All digits and dots is an IPv4 address or nothing.
	if (host.find_first_not_of ("0123456789.") == std::string::npos)
		return false;
	// The bound is inclusive to catch a trailing dot. With "a.b" the labels are at 0 and 2, then
	// begin is 4 and the loop ends. With "a." begin becomes 2, equal to the size, and the empty
	// label there is refused.
	for (size_t begin = 0; begin <= host.size ();) {
		// With no further dot, find returns npos, and min turns that into the end of the name.
		const size_t end = std::min (host.find ('.', begin), host.size ());
		if (!IsHostNameLabel (host.substr (begin, end - begin)))
			return false;
		begin = end + 1;
	}
	return true;
}

// The host goes into the client's address as it is, so it may only name a host: nothing that
// adds a path, credentials or another port to the address.
bool IsValidClientHost (const std::string& host)
{
	return IsHostName (host) || IsIPv4Address (host) || IsBracketedIPv6Address (host);
}

// The client's key and address, "http://host:port/", or the failed execution result.
std::optional<GS::ObjectState> ReadClientKey (const GS::ObjectState& parameters, GS::UniString& key)
{
	// A missing port and an unusable one get different messages. Ports outside 1..65535 are
	// refused, so 0 and 70000 both fail.
	if (!parameters.Contains ("port"))
		return CreateFailedExecutionResult (APIERR_BADPARS, "Port number is required.");
	Int32 port = 0;
	if (!parameters.Get ("port", port) || port < MinPort || port > MaxPort)
		return CreateFailedExecutionResult (APIERR_BADPARS, "Invalid port number.");
	GS::UniString host (LoopbackHostName);
	// The default host is taken without a check; a given one must be readable as text and pass the
	// check before it can enter the key.
	if (parameters.Contains ("host") && (!parameters.Get ("host", host) || !IsValidClientHost (host.ToUTF8 ())))
		return CreateFailedExecutionResult (APIERR_BADPARS,
			"Invalid 'host' parameter: it must be a host name, an IPv4 address or a bracketed IPv6 address.");
	key = GS::UniString::Printf ("http://%T:%d/", host.ToPrintf (), port);
	return std::nullopt;
}

// A choice missing from the request keeps the default that ClientChoices gives it.
ElementNotificationHub::ClientChoices ReadClientChoices (const GS::ObjectState& parameters)
{
	ElementNotificationHub::ClientChoices choices;
	parameters.Get ("notifyOnNewElement", choices.onNewElement);
	parameters.Get ("notifyOnModificationOfAnElement", choices.onModification);
	parameters.Get ("notifyOnReservationChanges", choices.onReservationChanges);
	return choices;
}

}

// ---- SetElementNotificationClient ---------------------------------------------------------------

GS::ObjectState AddElementNotificationClientCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString key;
	if (std::optional<GS::ObjectState> failure = ReadClientKey (parameters, key))
		return *failure;
	// A client registered without its events would wait for messages that never come.
	if (const auto failure = ElementNotificationHub::SetClient (key, ReadClientChoices (parameters)))
		return CreateFailedExecutionResult (failure->code, failure->message);
	return CreateSuccessfulExecutionResult ();
}

// Both handlers only forward to the hub, which holds the clients; this class keeps no state of its
// own for them.
GSErrCode AddElementNotificationClientCommand::ElementEventHandlerProc (const API_NotifyElementType* elemType)
{
	return ElementNotificationHub::ElementEventHandlerProc (elemType);
}

GSErrCode AddElementNotificationClientCommand::ElementReservationChangeHandler (const GS::HashTable<API_Guid, short>& reserved,
																			   const GS::HashSet<API_Guid>& released,
																			   const GS::HashSet<API_Guid>& deleted)
{
	return ElementNotificationHub::ElementReservationChangeHandler (reserved, released, deleted);
}

// ---- RemoveElementNotificationClient ------------------------------------------------------------

GS::ObjectState RemoveElementNotificationClientCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString key;
	if (std::optional<GS::ObjectState> failure = ReadClientKey (parameters, key))
		return *failure;
	if (!ElementNotificationHub::RemoveClient (key))
		return CreateFailedExecutionResult (APIERR_BADPARS, "No such notification client registered.");
	return CreateSuccessfulExecutionResult ();
}
