// The JSON records of the analytical model's geometry: nodes, curves, cross sections, member part
// ids and export id mappings, with the name tables of their enumerations. Stateless writers.
#pragma once

#include "Commands/Analytical/AnalyticalJson.hpp"

extern const EnumName<API_AnalyticalCurveType> AnalyticalCurveTypeNames[5];
extern const EnumName<API_AnalyticalCrossSectionType> AnalyticalCrossSectionTypeNames[4];
extern const EnumName<API_AnalyticalAlignmentType> AnalyticalAlignmentTypeNames[10];
extern const EnumName<API_Analytical1DFEMType> Analytical1DFEMTypeNames[4];
extern const EnumName<API_Analytical2DFEMType> Analytical2DFEMTypeNames[3];
extern const EnumName<API_AnalyticalSurfaceType> AnalyticalSurfaceTypeNames[2];

GS::ObjectState CreateAnalyticalNodeObjectState (const API_AnalyticalNode& node);
GS::ObjectState CreateAnalyticalCurveObjectState (const API_AnalyticalCurve& curve);
// The curves under key, always present (an empty list for none).
void AddAnalyticalCurves (GS::ObjectState& target, const char* key, const GS::Array<API_AnalyticalCurve>& curves);
// The nodes under "internalNodes", the key every caller passes.
void AddAnalyticalNodes (GS::ObjectState& target, const char* key, const GS::Array<API_AnalyticalNode>& nodes);
GS::ObjectState CreateAnalyticalCrossSectionObjectState (const API_AnalyticalCrossSection& section);
GS::ObjectState CreateInternalAnalyticalMemberPartIdObjectState (const API_InternalAnalyticalMemberPartId& partId);
GS::ObjectState CreateExportMappingTableObjectState (const API_ExportIdMappingTable& table);
GS::ObjectState CreateAnalyticalSurfaceMemberObjectState (const API_AnalyticalSurfaceMember& member);
