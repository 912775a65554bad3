// Reading the preference tables of a domain, with its reference set, its angle set and, on
// request, its fitting tables. A table that does not open is left out; only a segment container
// that cannot be read fails the command.
#include "Commands/MEP/MEPCommands.hpp"
#include "Commands/MEP/MEPPreferenceTables.hpp"

#include "ACAPI/ACAPinc.hpp"

using namespace ACAPI::MEP;
using namespace MEPPreferenceTables;

namespace MEPPreferenceTableQuery {

// Shared by the pipe, duct and cable carrier reads. The API's own error code is not passed on;
// only its text reaches the caller, through ContainerFailure.
constexpr GSErrCode ContainerError = static_cast<GSErrCode> (0x81060001);

// Appends every table of the container that opens as Table, in the container's order.
template <typename Table>
void AddTables (GS::ObjectState& response, const char* field, const PreferenceTableContainerBase& container)
{
	// The list is created before the loop, so the field is present, as an empty list, even when no
	// id opens as Table.
	const auto addTable = response.AddList<GS::ObjectState> (field);
	for (const UniqueID& id : container.GetPreferenceTables ()) {
		// Opening doubles as the kind test: an id of another kind gives an error and is skipped
		// silently. The static type Table then selects the DumpPreferenceTable overload, and with
		// it the row shape.
		ACAPI::Result<Table> table = Table::Get (id);
		if (table.IsOk ())
			addTable (DumpPreferenceTable (table.Unwrap ()));
	}
}

// A fitting list is present, empty when its container cannot be read.
template <typename Container, typename Table>
void AddFittingTables (GS::ObjectState& response, const char* field)
{
	// Unlike the segment container, a failure here is not reported, so a caller cannot tell an
	// unreadable fitting container from an empty one.
	ACAPI::Result<Container> container = Container::Get (ACAPI_GetToken ());
	if (container.IsOk ())
		AddTables<Table> (response, field, container.Unwrap ());
	else
		response.AddList<GS::ObjectState> (field);
}

// The field is written in every case, with EmptyReferenceSet standing in when needed. IsOk has to
// be tested first, since Unwrap is valid only on a successful result.
template <typename Set>
void AddReferenceSet (GS::ObjectState& response)
{
	ACAPI::Result<Set> set = Set::Get (ACAPI_GetToken ());
	response.Add ("referenceSet", set.IsOk () && set.Unwrap ().Exists () ? DumpReferenceSet (set.Unwrap ()) : EmptyReferenceSet ());
}

template <typename Set>
void AddAngleSet (GS::ObjectState& response)
{
	ACAPI::Result<Set> set = Set::Get (ACAPI_GetToken ());
	if (set.IsOk () && set.Unwrap ().Exists ())
		response.Add ("angleSet", DumpAngleSet (set.Unwrap ()));
}

// The word in what completes the message: "pipe" gives "Failed to get the pipe segment preference
// table container: " followed by the API's text.
GS::ObjectState ContainerFailure (const char* what, const ACAPI::Error& error)
{
	return CreateErrorResponse (ContainerError, GS::UniString ("Failed to get the ") + what + " segment preference table container: " + error.text);
}

// The classes of one domain of pipes or ducts.
template <typename SegmentContainer, typename SegmentTable, typename ElbowContainer, typename ElbowTable, typename BranchContainer,
		  typename BranchTable, typename TransitionContainer, typename TransitionTable, typename ReferenceSet, typename AngleSet>
struct DomainClasses {
	static GS::ObjectState Read (const char* what, bool withRectangular, bool includeFittingTables)
	{
		// Fetched before the response is built, so a failure answers the error alone and never a
		// half-filled result.
		ACAPI::Result<SegmentContainer> container = SegmentContainer::Get (ACAPI_GetToken ());
		if (container.IsErr ())
			return ContainerFailure (what, container.UnwrapErr ());
		GS::ObjectState response;
		AddTables<SegmentTable> (response, "tables", container.Unwrap ());
		// Circular and rectangular duct tables share the container; each opens only as its kind.
		if (withRectangular)
			AddTables<DuctRectangularSegmentPreferenceTable> (response, "rectangularTables", container.Unwrap ());
		AddReferenceSet<ReferenceSet> (response);
		AddAngleSet<AngleSet> (response);
		// Without the request the three fitting fields are absent altogether; with it all three
		// are present, possibly empty.
		if (includeFittingTables) {
			AddFittingTables<ElbowContainer, ElbowTable> (response, "elbowTables");
			AddFittingTables<BranchContainer, BranchTable> (response, "branchTables");
			AddFittingTables<TransitionContainer, TransitionTable> (response, "transitionTables");
		}
		return response;
	}
};

using PipeClasses = DomainClasses<PipeSegmentPreferenceTableContainer, PipeSegmentPreferenceTable, PipeElbowPreferenceTableContainer,
								  PipeElbowPreferenceTable, PipeBranchPreferenceTableContainer, PipeBranchPreferenceTable,
								  PipeTransitionPreferenceTableContainer, PipeTransitionPreferenceTable, PipeReferenceSet, PipeAngleSet>;
using DuctClasses = DomainClasses<DuctSegmentPreferenceTableContainer, DuctCircularSegmentPreferenceTable, DuctElbowPreferenceTableContainer,
								  DuctElbowPreferenceTable, DuctBranchPreferenceTableContainer, DuctBranchPreferenceTable,
								  DuctTransitionPreferenceTableContainer, DuctTransitionPreferenceTable, DuctReferenceSet, DuctAngleSet>;

// Reads the segment tables only: no reference set, angle set or fitting tables are added for this
// domain.
GS::ObjectState ReadCableCarrier ()
{
	ACAPI::Result<CableCarrierSegmentPreferenceTableContainer> container = CableCarrierSegmentPreferenceTableContainer::Get (ACAPI_GetToken ());
	if (container.IsErr ())
		return ContainerFailure ("cable carrier", container.UnwrapErr ());
	GS::ObjectState response;
	// Left empty on purpose of shape: "tables" exists for every domain, while the cable carrier
	// tables themselves go under their own field.
	response.AddList<GS::ObjectState> ("tables");
	AddTables<CableCarrierSegmentPreferenceTable> (response, "cableCarrierTables", container.Unwrap ());
	return response;
}

}

using namespace MEPPreferenceTableQuery;

GS::ObjectState GetMEPPreferenceTablesCommand::Execute (const GS::ObjectState& parameters, GS::ProcessControl&) const
{
	GS::UniString domainName;
	parameters.Get ("domain", domainName);
	// A missing "domain" leaves the name empty, which matches no entry and so ends in
	// InvalidDomainError, like any unknown text.
	const std::optional<Domain> domain = PreferenceTableDomainFromName (domainName);
	if (!domain.has_value ())
		return InvalidDomainError (domainName);
	bool includeFittingTables = false;
	parameters.Get ("includeFittingTables", includeFittingTables);

	// PreferenceTableDomainFromName yields just three domains, so default is reached for
	// Ventilation alone. A domain added there without a case here would be read with the duct
	// classes. The fitting flag has no effect for CableCarrier.
	switch (*domain) {
		case Domain::CableCarrier: return ReadCableCarrier ();
		case Domain::Piping: return PipeClasses::Read ("pipe", false, includeFittingTables);
		default: return DuctClasses::Read ("duct", true, includeFittingTables);
	}
}
