// MEP preference tables as the MEP interface reads and changes them: per domain one container per
// table kind with its tables' ids; ten table kinds (circular segment tables with one row per
// reference id, value tables kept sorted by value, fitting tables keyed by their key records);
// the reference set and the angle set of Piping and Ventilation. A kind's Get fails for a table of
// another kind. The modifiers change the model at once, inside the caller's undoable scope, so a
// setter can answer where a row went; a setter outside every scope is refused.
#pragma once

#include "ACAPI/MEPEnums.hpp"
#include "ACAPI/ModifierBase.hpp"

#include <optional>
#include <vector>

namespace ACAPI::MEP {

// The ten kinds, in the order the project file names them.
enum class PreferenceTableKind : Int32 {
	PipeSegment,
	DuctCircularSegment,
	DuctRectangularSegment,
	CableCarrierSegment,
	PipeElbow,
	DuctElbow,
	PipeBranch,
	DuctBranch,
	PipeTransition,
	DuctTransition
};

// The row fields that hold a number; reference ids are stored as numbers too.
enum class PreferenceRowField : Int32 {
	ReferenceId,
	Angle,
	MainAxisReferenceId,
	BranchAxisReferenceId,
	BranchAxisAngle,
	BeginReferenceId,
	EndReferenceId,
	Diameter,
	WallThickness,
	Value,
	Radius,
	MainAxisDiameter,
	BranchAxisDiameter,
	Length,
	BranchOffset,
	ConnectionLength,
	BeginDiameter,
	EndDiameter,
	Count
};

// A row key in the kind-neutral form the stand-in looks rows up by.
using PreferenceRowKeyFields = std::vector<std::pair<PreferenceRowField, double>>;

// ---- Containers --------------------------------------------------------------------------------

enum class PreferenceTableContainerKind : Int32 { Segment = 0, Elbow = 1, Branch = 2, Transition = 3 };

class PreferenceTableContainerBase : public ObjectBase {
public:
	class Modifier;

	// The ids of the container's tables, in Archicad's order.
	std::vector<UniqueID> GetPreferenceTables () const;
	// Containers are always editable; the scope asks it as it asks tables and sets.
	Result<void> IsEditable () const;

	Domain                       GetDomain () const { return domain; }
	PreferenceTableContainerKind GetKind () const { return kind; }
	const API_Token&             GetToken () const { return token; }

protected:
	PreferenceTableContainerBase (Domain domain, PreferenceTableContainerKind kind, const API_Token& token) : domain (domain), kind (kind), token (token) {}
	static std::optional<Error> CheckGet (const char* function, Domain domain, const API_Token& token);

	Domain                       domain;
	PreferenceTableContainerKind kind;
	API_Token                    token;
};

class PreferenceTableContainerBase::Modifier : public ModifierBase {
public:
	explicit Modifier (const PreferenceTableContainerBase& container) : domain (container.GetDomain ()), kind (container.GetKind ()), token (container.GetToken ()) {}

	// An empty table of the container's kind (the duct segment container: a circular one, with a
	// row per reference id); the guid, when given, must be new.
	Result<UniqueID> AddNewTable (const GS::UniString& name, const std::optional<API_Guid>& guid);
	Result<void>     Delete (const UniqueID& table);

protected:
	Result<void> Apply () override { return Ok (); }

private:
	Domain                       domain;
	PreferenceTableContainerKind kind;
	API_Token                    token;
};

#define ORVAK_MEP_PREFERENCE_CONTAINER(Name)                                                          \
	class Name : public PreferenceTableContainerBase {                                               \
	public:                                                                                          \
		static Result<Name> Get (const API_Token& token);                                            \
                                                                                                     \
	private:                                                                                         \
		using PreferenceTableContainerBase::PreferenceTableContainerBase;                            \
	};

ORVAK_MEP_PREFERENCE_CONTAINER (PipeSegmentPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (PipeElbowPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (PipeBranchPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (PipeTransitionPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (DuctSegmentPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (DuctElbowPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (DuctBranchPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (DuctTransitionPreferenceTableContainer)
ORVAK_MEP_PREFERENCE_CONTAINER (CableCarrierSegmentPreferenceTableContainer)

#undef ORVAK_MEP_PREFERENCE_CONTAINER

Result<PipeTransitionPreferenceTableContainer> GetPipeTransitionPreferenceTableContainer (const API_Token& token = ACAPI_GetToken ());
Result<DuctTransitionPreferenceTableContainer> GetDuctTransitionPreferenceTableContainer (const API_Token& token = ACAPI_GetToken ());

// ---- Tables ------------------------------------------------------------------------------------

// What every table has. Row getters answer an error for an index past the rows or a row without
// the value; ByKey getters for a key that names no row.
class PreferenceTableBase : public ObjectBase {
public:
	GSErrCode CheckAlive () const override;

	const UniqueID&     GetUniqueId () const { return id; }
	PreferenceTableKind GetTableKind () const { return kind; }
	GS::UniString       GetName () const;
	Result<void>        IsEditable () const;
	UInt32              GetSize () const;
	bool                Exists () const;

protected:
	PreferenceTableBase (const UniqueID& id, PreferenceTableKind kind) : id (id), kind (kind) {}
	static std::optional<Error> CheckGet (const char* function, const UniqueID& id, PreferenceTableKind kind);

	Result<double>        Number (const char* function, PreferenceRowField field, UInt32 index) const;
	Result<UInt32>        ReferenceId (const char* function, PreferenceRowField field, UInt32 index) const;
	Result<GS::UniString> Description (const char* function, UInt32 index) const;
	Result<bool>          RowValid (const char* function, UInt32 index) const;
	Result<double>        NumberByKey (const char* function, PreferenceRowField field, const PreferenceRowKeyFields& key) const;
	Result<GS::UniString> DescriptionByKey (const char* function, const PreferenceRowKeyFields& key) const;
	Result<bool>          RowValidByKey (const char* function, const PreferenceRowKeyFields& key) const;

	UniqueID            id;
	PreferenceTableKind kind;
};

// The setters every table modifier shares; each changes the model at once.
class PreferenceTableModifierBase : public ModifierBase {
public:
	explicit PreferenceTableModifierBase (const PreferenceTableBase& table) : id (table.GetUniqueId ()), kind (table.GetTableKind ()) {}

	void SetName (const GS::UniString& name);

protected:
	Result<void> Apply () override { return Ok (); }

	Result<void>   SetNumber (const char* function, PreferenceRowField field, UInt32 index, double value);
	Result<void>   SetNumberByKey (const char* function, PreferenceRowField field, const PreferenceRowKeyFields& key, double value);
	Result<void>   SetDescriptionAt (const char* function, UInt32 index, const GS::UniString& text);
	Result<void>   SetDescriptionAtKey (const char* function, const PreferenceRowKeyFields& key, const GS::UniString& text);
	Result<void>   EmptyRowAt (const char* function, UInt32 index);
	Result<void>   EmptyRowAtKey (const char* function, const PreferenceRowKeyFields& key);
	Result<UInt32> SetSortedValue (const char* function, UInt32 index, double value);
	Result<UInt32> AddSortedRow (const char* function);
	Result<void>   DeleteRowAt (const char* function, UInt32 index);
	Result<UInt32> AddKeyedRow (const char* function, const PreferenceRowKeyFields& key);
	Result<void>   DeleteRowAtKey (const char* function, const PreferenceRowKeyFields& key);
	Result<void>   SetLengths (const char* function, double minimum, double maximum);
	void           SetIndividualLengths (bool use);

	UniqueID            id;
	PreferenceTableKind kind;
};

class SegmentPreferenceTableBase : public PreferenceTableBase {
public:
	class Modifier;

	bool   GetUseIndividualSegmentLengths () const;
	double GetMinimumSegmentationLength () const;
	double GetMaximumSegmentationLength () const;

protected:
	using PreferenceTableBase::PreferenceTableBase;
};

class SegmentPreferenceTableBase::Modifier : public PreferenceTableModifierBase {
public:
	using PreferenceTableModifierBase::PreferenceTableModifierBase;

	// Refused unless 0 < minimum <= maximum.
	Result<void> SetSegmentationLengths (double minimum, double maximum);
	void         SetUseIndividualSegmentLengths (bool use);
};

// Pipe segment and circular duct segment tables: one row per reference id of the domain's set.
class CircularSegmentPreferenceTableBase : public SegmentPreferenceTableBase {
public:
	class Modifier;
	using Key = UInt32;

	Result<UInt32>        GetReferenceId (UInt32 index) const;
	Result<double>        GetDiameter (UInt32 index) const;
	Result<double>        GetWallThickness (UInt32 index) const;
	Result<GS::UniString> GetDescription (UInt32 index) const;
	Result<bool>          IsRowValid (UInt32 index) const;

	Result<bool>          IsRowValidByKey (Key key) const;
	Result<double>        GetDiameterByKey (Key key) const;
	Result<double>        GetWallThicknessByKey (Key key) const;
	Result<GS::UniString> GetDescriptionByKey (Key key) const;

protected:
	using SegmentPreferenceTableBase::SegmentPreferenceTableBase;
};

class CircularSegmentPreferenceTableBase::Modifier : public SegmentPreferenceTableBase::Modifier {
public:
	using SegmentPreferenceTableBase::Modifier::Modifier;

	Result<void> SetDiameter (UInt32 index, double diameter);
	Result<void> SetDiameterByKey (Key key, double diameter);
	Result<void> SetWallThicknessByKey (Key key, double thickness);
	Result<void> SetDescription (UInt32 index, const GS::UniString& description);
	Result<void> SetDescriptionByKey (Key key, const GS::UniString& description);
	// The row stays, with no diameter, wall thickness or description.
	Result<void> EmptyRow (UInt32 index);
	Result<void> EmptyRowByKey (Key key);
};

// Rectangular duct and cable carrier tables: rows of one value, kept sorted by it.
class ValueSegmentPreferenceTableBase : public SegmentPreferenceTableBase {
public:
	class Modifier;

	Result<double>        GetValue (UInt32 index) const;
	Result<GS::UniString> GetDescription (UInt32 index) const;

protected:
	using SegmentPreferenceTableBase::SegmentPreferenceTableBase;
};

class ValueSegmentPreferenceTableBase::Modifier : public SegmentPreferenceTableBase::Modifier {
public:
	using SegmentPreferenceTableBase::Modifier::Modifier;

	// The row's position after the change: it moves to keep the rows sorted.
	Result<UInt32> SetValue (UInt32 index, double value);
	Result<void>   SetDescription (UInt32 index, const GS::UniString& description);
	// A row of the next free value (one past the largest, or 0.1 in an empty table); its position.
	Result<UInt32> AddNewPreference ();
	// The later rows move up.
	Result<void>   Delete (UInt32 index);
};

class ElbowPreferenceTableBase : public PreferenceTableBase {
public:
	class Modifier;
	struct Key {
		UInt32 referenceId = 0;
		double angle = 0.0;
	};

	Result<UInt32>        GetReferenceId (UInt32 index) const;
	Result<double>        GetAngle (UInt32 index) const;
	Result<double>        GetDiameter (UInt32 index) const;
	Result<double>        GetRadius (UInt32 index) const;
	Result<GS::UniString> GetDescription (UInt32 index) const;
	Result<bool>          IsRowValid (UInt32 index) const;

	Result<bool>          IsRowValidByKey (const Key& key) const;
	Result<double>        GetDiameterByKey (const Key& key) const;
	Result<double>        GetRadiusByKey (const Key& key) const;
	Result<GS::UniString> GetDescriptionByKey (const Key& key) const;

	static PreferenceRowKeyFields KeyFields (const Key& key);

protected:
	using PreferenceTableBase::PreferenceTableBase;
};

class ElbowPreferenceTableBase::Modifier : public PreferenceTableModifierBase {
public:
	using PreferenceTableModifierBase::PreferenceTableModifierBase;

	Result<void>   SetDiameter (UInt32 index, double value);
	Result<void>   SetRadius (UInt32 index, double value);
	Result<void>   SetDescription (UInt32 index, const GS::UniString& description);
	Result<void>   SetDiameterByKey (const Key& key, double value);
	Result<void>   SetRadiusByKey (const Key& key, double value);
	Result<void>   SetDescriptionByKey (const Key& key, const GS::UniString& description);
	// Placed in key order; a key that is there already is refused. Its index.
	Result<UInt32> AddNewRow (const Key& key);
	Result<void>   DeleteRow (UInt32 index);
	Result<void>   DeleteRowByKey (const Key& key);
};

class BranchPreferenceTableBase : public PreferenceTableBase {
public:
	class Modifier;
	struct Key {
		UInt32 mainAxisReferenceId = 0;
		double branchAxisAngle = 0.0;
		UInt32 branchAxisReferenceId = 0;
	};

	Result<UInt32>        GetMainAxisReferenceId (UInt32 index) const;
	Result<UInt32>        GetBranchAxisReferenceId (UInt32 index) const;
	Result<double>        GetBranchAxisAngle (UInt32 index) const;
	Result<double>        GetMainAxisDiameter (UInt32 index) const;
	Result<double>        GetBranchAxisDiameter (UInt32 index) const;
	Result<double>        GetLength (UInt32 index) const;
	Result<double>        GetBranchOffset (UInt32 index) const;
	Result<double>        GetConnectionLength (UInt32 index) const;
	Result<GS::UniString> GetDescription (UInt32 index) const;
	Result<bool>          IsRowValid (UInt32 index) const;

	Result<bool>          IsRowValidByKey (const Key& key) const;
	Result<double>        GetMainAxisDiameterByKey (const Key& key) const;
	Result<double>        GetBranchAxisDiameterByKey (const Key& key) const;
	Result<double>        GetLengthByKey (const Key& key) const;
	Result<double>        GetBranchOffsetByKey (const Key& key) const;
	Result<double>        GetConnectionLengthByKey (const Key& key) const;
	Result<GS::UniString> GetDescriptionByKey (const Key& key) const;

	static PreferenceRowKeyFields KeyFields (const Key& key);

protected:
	using PreferenceTableBase::PreferenceTableBase;
};

class BranchPreferenceTableBase::Modifier : public PreferenceTableModifierBase {
public:
	using PreferenceTableModifierBase::PreferenceTableModifierBase;

	Result<void>   SetMainAxisDiameter (UInt32 index, double value);
	Result<void>   SetBranchAxisDiameter (UInt32 index, double value);
	Result<void>   SetLength (UInt32 index, double value);
	Result<void>   SetBranchOffset (UInt32 index, double value);
	Result<void>   SetConnectionLength (UInt32 index, double value);
	Result<void>   SetDescription (UInt32 index, const GS::UniString& description);
	Result<void>   SetMainAxisDiameterByKey (const Key& key, double value);
	Result<void>   SetBranchAxisDiameterByKey (const Key& key, double value);
	Result<void>   SetLengthByKey (const Key& key, double value);
	Result<void>   SetBranchOffsetByKey (const Key& key, double value);
	Result<void>   SetConnectionLengthByKey (const Key& key, double value);
	Result<void>   SetDescriptionByKey (const Key& key, const GS::UniString& description);
	Result<UInt32> AddNewRow (const Key& key);
	Result<void>   DeleteRow (UInt32 index);
	Result<void>   DeleteRowByKey (const Key& key);
};

class TransitionPreferenceTableBase : public PreferenceTableBase {
public:
	class Modifier;
	struct Key {
		UInt32 beginReferenceId = 0;
		UInt32 endReferenceId = 0;
	};

	Result<UInt32>        GetBeginReferenceId (UInt32 index) const;
	Result<UInt32>        GetEndReferenceId (UInt32 index) const;
	Result<double>        GetBeginDiameter (UInt32 index) const;
	Result<double>        GetEndDiameter (UInt32 index) const;
	Result<GS::UniString> GetDescription (UInt32 index) const;
	Result<bool>          IsRowValid (UInt32 index) const;

	Result<bool>          IsRowValidByKey (const Key& key) const;
	Result<double>        GetBeginDiameterByKey (const Key& key) const;
	Result<double>        GetEndDiameterByKey (const Key& key) const;
	Result<GS::UniString> GetDescriptionByKey (const Key& key) const;

	static PreferenceRowKeyFields KeyFields (const Key& key);

protected:
	using PreferenceTableBase::PreferenceTableBase;
};

class TransitionPreferenceTableBase::Modifier : public PreferenceTableModifierBase {
public:
	using PreferenceTableModifierBase::PreferenceTableModifierBase;

	Result<void>   SetBeginDiameter (UInt32 index, double value);
	Result<void>   SetEndDiameter (UInt32 index, double value);
	Result<void>   SetDescription (UInt32 index, const GS::UniString& description);
	Result<void>   SetBeginDiameterByKey (const Key& key, double value);
	Result<void>   SetEndDiameterByKey (const Key& key, double value);
	Result<void>   SetDescriptionByKey (const Key& key, const GS::UniString& description);
	Result<UInt32> AddNewRow (const Key& key);
	Result<void>   DeleteRow (UInt32 index);
	Result<void>   DeleteRowByKey (const Key& key);
};

// The concrete kinds: Get answers the table of this kind, an error for any other id.
#define ORVAK_MEP_PREFERENCE_TABLE(Name, Base)                                                        \
	class Name : public Base {                                                                       \
	public:                                                                                          \
		class Modifier : public Base::Modifier {                                                     \
		public:                                                                                      \
			using Base::Modifier::Modifier;                                                          \
		};                                                                                           \
		static Result<Name> Get (const UniqueID& id);                                                \
                                                                                                     \
	private:                                                                                         \
		using Base::Base;                                                                            \
	};

ORVAK_MEP_PREFERENCE_TABLE (PipeSegmentPreferenceTable, CircularSegmentPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (DuctCircularSegmentPreferenceTable, CircularSegmentPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (DuctRectangularSegmentPreferenceTable, ValueSegmentPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (CableCarrierSegmentPreferenceTable, ValueSegmentPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (PipeElbowPreferenceTable, ElbowPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (DuctElbowPreferenceTable, ElbowPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (PipeBranchPreferenceTable, BranchPreferenceTableBase)
ORVAK_MEP_PREFERENCE_TABLE (DuctBranchPreferenceTable, BranchPreferenceTableBase)

#undef ORVAK_MEP_PREFERENCE_TABLE

// Pipe transitions carry a length, duct transitions an angle.
class PipeTransitionPreferenceTable : public TransitionPreferenceTableBase {
public:
	class Modifier : public TransitionPreferenceTableBase::Modifier {
	public:
		using TransitionPreferenceTableBase::Modifier::Modifier;

		Result<void> SetLength (UInt32 index, double value);
		Result<void> SetLengthByKey (const Key& key, double value);
	};
	static Result<PipeTransitionPreferenceTable> Get (const UniqueID& id);

	Result<double> GetLength (UInt32 index) const;
	Result<double> GetLengthByKey (const Key& key) const;

private:
	using TransitionPreferenceTableBase::TransitionPreferenceTableBase;
};

class DuctTransitionPreferenceTable : public TransitionPreferenceTableBase {
public:
	class Modifier : public TransitionPreferenceTableBase::Modifier {
	public:
		using TransitionPreferenceTableBase::Modifier::Modifier;

		Result<void> SetAngle (UInt32 index, double value);
		Result<void> SetAngleByKey (const Key& key, double value);
	};
	static Result<DuctTransitionPreferenceTable> Get (const UniqueID& id);

	Result<double> GetAngle (UInt32 index) const;
	Result<double> GetAngleByKey (const Key& key) const;

private:
	using TransitionPreferenceTableBase::TransitionPreferenceTableBase;
};

// ---- Reference sets and angle sets (Piping and Ventilation) ------------------------------------

class ReferenceSetBase : public ObjectBase {
public:
	class Modifier;

	Domain         GetDomain () const { return domain; }
	const API_Token& GetToken () const { return token; }
	bool           Exists () const;
	GS::UniString  GetName () const;
	Result<void>   IsEditable () const;
	UInt32         GetSize () const;
	Result<UInt32> GetReferenceId (UInt32 index) const;
	Result<bool>   IsReferenceIdDefined (UInt32 index) const;

protected:
	ReferenceSetBase (Domain domain, const API_Token& token) : domain (domain), token (token) {}
	static std::optional<Error> CheckGet (const char* function, Domain domain, const API_Token& token);

	Domain    domain;
	API_Token token;
};

class ReferenceSetBase::Modifier : public ModifierBase {
public:
	explicit Modifier (const ReferenceSetBase& set) : domain (set.GetDomain ()), token (set.GetToken ()) {}

	// Also removes the id's rows from the domain's segment tables.
	Result<void> Delete (UInt32 referenceId);

protected:
	Result<void> Apply () override { return Ok (); }

private:
	Domain    domain;
	API_Token token;
};

class PipeReferenceSet : public ReferenceSetBase {
public:
	static Result<PipeReferenceSet> Get (const API_Token& token);

private:
	using ReferenceSetBase::ReferenceSetBase;
};

class DuctReferenceSet : public ReferenceSetBase {
public:
	static Result<DuctReferenceSet> Get (const API_Token& token);

private:
	using ReferenceSetBase::ReferenceSetBase;
};

class AngleSetBase : public ObjectBase {
public:
	class Modifier;

	Domain           GetDomain () const { return domain; }
	const API_Token& GetToken () const { return token; }
	bool             Exists () const;
	GS::UniString    GetName () const;
	Result<void>     IsEditable () const;
	UInt32           GetSize () const;
	Result<double>   GetAngle (UInt32 index) const;
	Result<bool>     IsAngleDefined (UInt32 index) const;

protected:
	AngleSetBase (Domain domain, const API_Token& token) : domain (domain), token (token) {}
	static std::optional<Error> CheckGet (const char* function, Domain domain, const API_Token& token);

	Domain    domain;
	API_Token token;
};

class AngleSetBase::Modifier : public ModifierBase {
public:
	explicit Modifier (const AngleSetBase& set) : domain (set.GetDomain ()), token (set.GetToken ()) {}

	// The angle as stored (exactly); one that is not there is refused.
	Result<void> Delete (double angle);

protected:
	Result<void> Apply () override { return Ok (); }

private:
	Domain    domain;
	API_Token token;
};

class PipeAngleSet : public AngleSetBase {
public:
	static Result<PipeAngleSet> Get (const API_Token& token);

private:
	using AngleSetBase::AngleSetBase;
};

class DuctAngleSet : public AngleSetBase {
public:
	static Result<DuctAngleSet> Get (const API_Token& token);

private:
	using AngleSetBase::AngleSetBase;
};

}
