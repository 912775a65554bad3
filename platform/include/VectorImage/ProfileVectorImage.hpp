// The vector image of a profile: its hatches (the skins) in stored order, the anchors and
// dimension control tools of its modifiers, the modifiers with their parameter setups, and its
// stretch zones. A plain value: copying an image copies everything it holds.
#pragma once

#include "GSRoot/HashTable.hpp"
#include "VectorImage/HatchObject.hpp"
#include "VectorImage/ProfileVectorImageParameter.hpp"

#include <string>
#include <vector>

// The record a hatch is drawn with in the image.
struct Sy_HatchType {
	short drawIndex = 0;
};

// One record of the image, as the walk meets it.
struct VectorImageRecord {
	enum Type : Int32 { Hatch = 1 };
	Type         type = Hatch;
	Sy_HatchType hatch;
	GS::Guid     hatchId;
};

class ProfileVectorImage {
public:
	using HatchTable = GS::HashTable<GS::Guid, HatchObject>;
	using ModifierTable = GS::HashTable<GS::Guid, GS::Array<PVI::ProfileParameterSetupID>>;

	// Every hatch polygon's vertices and arcs, placeholder vertices left out; zero for an image
	// without hatches.
	Geometry::Box2DData GetBuildingBounds () const;

	const PVI::StretchData& GetStretchData () const { return stretch; }
	void                    SetStretchData (const PVI::StretchData& data) { stretch = data; }

	const HatchTable& GetConstHatchObjects () const { return hatches; }
	// Adds a checked hatch (HatchObject::Check) at the end of the table; a null or taken unique id
	// is replaced by a new one. False, nothing added, for a hatch that fails the check.
	bool AddHatch (const HatchObject& hatch, const Sy_HatchType& record);
	// The hatch of a hatch record of this image's walk; null for any other record.
	HatchObject*       GetHatchObject (const VectorImageRecord& record);
	const HatchObject* GetHatchObject (const VectorImageRecord& record) const;
	const std::vector<VectorImageRecord>& GetRecords () const { return records; }

	bool              AddAnchor (const PVI::AnchorID& id, const PVI::Anchor& anchor);
	const PVI::Anchor* GetAnchor (const PVI::AnchorID& id) const { return anchors.GetPtr (id); }
	const GS::HashTable<PVI::AnchorID, PVI::Anchor>& GetAnchors () const { return anchors; }

	bool AddDimensionControlTool (const PVI::DimensionControlToolID& id, const PVI::DimensionControlTool& tool);
	const PVI::DimensionControlTool* GetDimensionControlTool (const PVI::DimensionControlToolID& id) const { return tools.GetPtr (id); }
	const GS::HashTable<PVI::DimensionControlToolID, PVI::DimensionControlTool>& GetDimensionControlTools () const { return tools; }

	bool AddParameterDef (const PVI::ProfileParameterSetupID& id, const PVI::ProfileVectorImageParameter& parameter);
	const PVI::ProfileVectorImageParameter* GetParameterDef (const PVI::ProfileParameterSetupID& id) const { return parameters.GetPtr (id); }
	const GS::HashTable<PVI::ProfileParameterSetupID, PVI::ProfileVectorImageParameter>& GetParameterDefs () const { return parameters; }

	// A modifier and its parameter setups in order; false when the guid is null or taken.
	bool                 AddModifier (const GS::Guid& id, const GS::Array<PVI::ProfileParameterSetupID>& setups);
	const ModifierTable& GetModifiers () const { return modifiers; }

	// Why the image is not sound (a hatch that fails its check, a record without its hatch); empty
	// when it is.
	std::string Check () const;

	friend class VectorImageAccessGuard;

private:
	HatchTable                     hatches;
	std::vector<VectorImageRecord> records;
	GS::HashTable<PVI::AnchorID, PVI::Anchor> anchors;
	GS::HashTable<PVI::DimensionControlToolID, PVI::DimensionControlTool> tools;
	GS::HashTable<PVI::ProfileParameterSetupID, PVI::ProfileVectorImageParameter> parameters;
	ModifierTable                  modifiers;
	PVI::StretchData               stretch;
};

// Gives the walk write access to an image's records.
class VectorImageAccessGuard {
public:
	explicit VectorImageAccessGuard (ProfileVectorImage& image) : image (image) {}
	VectorImageAccessGuard (const VectorImageAccessGuard&) = delete;
	VectorImageAccessGuard& operator= (const VectorImageAccessGuard&) = delete;

	ProfileVectorImage& GetImage () const { return image; }

private:
	ProfileVectorImage& image;
};

// Walks the records in stored order; a hatch added during the walk is met at its end.
class VectorImageIterator {
public:
	explicit VectorImageIterator (const VectorImageAccessGuard& guard) : image (guard.GetImage ()) {}

	bool                     IsEOI () const { return position >= image.GetRecords ().size (); }
	const VectorImageRecord& operator* () const { return image.GetRecords ()[position]; }
	const VectorImageRecord* operator-> () const { return &**this; }
	VectorImageIterator&     operator++ () { ++position; return *this; }

private:
	ProfileVectorImage& image;
	size_t              position = 0;
};
