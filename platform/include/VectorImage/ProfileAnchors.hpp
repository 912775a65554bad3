// The anchors and dimension control tools of a profile: points bound to a hatch vertex, to a hatch
// edge or fixed, and the dimensions that run between two of them.
#pragma once

#include "GSRoot/Guid.hpp"
#include "Geometry/Point2.hpp"

#include <functional>

namespace PVI {

// A guid that names one kind of object, so ids of different kinds do not mix.
template <typename Tag>
class TypedGuid {
public:
	TypedGuid () = default;
	// Explicit, so a bare guid never turns into a typed id by itself; the caller has to name the
	// kind.
	explicit TypedGuid (const GS::Guid& guid) : guid (guid) {}

	const GS::Guid& GetGuid () const { return guid; }
	bool            IsNull () const { return guid.IsNull (); }

	// Takes two ids of the same Tag, so comparing an AnchorID with a DimensionControlToolID does
	// not compile, even when both hold the same guid.
	friend bool operator== (const TypedGuid& a, const TypedGuid& b) { return a.guid == b.guid; }

private:
	GS::Guid guid;
};

// Empty types that serve only as template arguments and make each id a distinct type.
struct ProfileAnchorIdTag {};
struct DimensionControlToolIdTag {};
struct ProfileParameterSetupIdTag {};

using AnchorID = TypedGuid<ProfileAnchorIdTag>;
using DimensionControlToolID = TypedGuid<DimensionControlToolIdTag>;
using ProfileParameterSetupID = TypedGuid<ProfileParameterSetupIdTag>;

// Names the hatch by guid, not by pointer, and stores the index unchecked; whoever resolves it
// must test it against the hatch's polygon.
class HatchVertexId {
public:
	HatchVertexId () = default;
	HatchVertexId (const GS::Guid& hatchId, UIndex vertexIndex) : hatchId (hatchId), vertexIndex (vertexIndex) {}
	const GS::Guid& GetHatchId () const { return hatchId; }
	UIndex          GetVertexIndex () const { return vertexIndex; }

private:
	GS::Guid hatchId;
	UIndex   vertexIndex = 0;
};

// Same layout as HatchVertexId but a separate type, so an edge index cannot be passed where a
// vertex is expected.
class HatchEdgeId {
public:
	HatchEdgeId () = default;
	HatchEdgeId (const GS::Guid& hatchId, UIndex edgeIndex) : hatchId (hatchId), edgeIndex (edgeIndex) {}
	const GS::Guid& GetHatchId () const { return hatchId; }
	UIndex          GetEdgeIndex () const { return edgeIndex; }

private:
	GS::Guid hatchId;
	UIndex   edgeIndex = 0;
};

// A tagged record: type tells which one of position, vertex and edge was set, and the other two
// keep their defaults.
class Anchor {
public:
	enum Type : Int32 { HatchVertexAnchor = 1, HatchEdgeAnchor = 2, FixAnchor = 3 };

	static Anchor AtVertex (const HatchVertexId& vertex) { Anchor a (HatchVertexAnchor); a.vertex = vertex; return a; }
	static Anchor AtEdge (const HatchEdgeId& edge) { Anchor a (HatchEdgeAnchor); a.edge = edge; return a; }
	static Anchor Fixed (const Geometry::Point2<double>& position) { Anchor a (FixAnchor); a.position = position; return a; }

	Type                       GetAnchorType () const { return type; }
	// Meaningful only for a FixAnchor; read GetAnchorType first, as no getter here checks it.
	Geometry::Point2<double>   GetFixAnchorPosition () const { return position; }
	const HatchVertexId&       GetAssociatedVertexId () const { return vertex; }
	const HatchEdgeId&         GetAssociatedEdgeId () const { return edge; }

private:
	// Private, so outside code picks a type only through the factories above, which fill the
	// matching member.
	explicit Anchor (Type type) : type (type) {}

	Type                     type;
	Geometry::Point2<double> position;
	HatchVertexId            vertex;
	HatchEdgeId              edge;
};

class DimensionControlTool {
public:
	enum Type : Int32 { Euclidean = 0, ProjectedToNominalDir = 1, ProjectedToAngleDir = 2 };

	// The angle is kept whatever the type: passing ProjectedToAngleDir without a fourth argument
	// gives a projection angle of 0.0.
	DimensionControlTool (const AnchorID& begAnchor, const AnchorID& endAnchor, Type type = Euclidean, double projAngleRad = 0.0)
		: begAnchor (begAnchor), endAnchor (endAnchor), type (type), projAngleRad (projAngleRad)
	{
	}

	const AnchorID& GetBegAnchorID () const { return begAnchor; }
	const AnchorID& GetEndAnchorID () const { return endAnchor; }
	Type            GetType () const { return type; }
	bool            IsEuclideanType () const { return type == Euclidean; }
	bool            IsProjectedToNominalDirType () const { return type == ProjectedToNominalDir; }
	bool            IsProjectedToAngleDirType () const { return type == ProjectedToAngleDir; }
	double          GetProjAngleRad () const { return projAngleRad; }

private:
	AnchorID begAnchor;
	AnchorID endAnchor;
	Type     type;
	double   projAngleRad;
};

}

template <typename Tag>
struct std::hash<PVI::TypedGuid<Tag>> {
	// Hashes just the guid, in step with operator==, so equal ids get equal hashes.
	size_t operator() (const PVI::TypedGuid<Tag>& id) const noexcept { return std::hash<GS::Guid> () (id.GetGuid ()); }
};
