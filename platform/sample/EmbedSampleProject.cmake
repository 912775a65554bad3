# Turns the sample project file into a C string of acplatform (cmake -DINPUT=... -DOUTPUT=... -P).
file(READ ${INPUT} text)
string(FIND "${text}" ")ORVAKSAMPLE\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} contains the raw string delimiter")
endif()
file(WRITE ${OUTPUT}.tmp "// Generated from platform/sample/SampleProject.json; do not edit.\nextern \"C\" const char ACStandIn_SampleProjectText[] = R\"ORVAKSAMPLE(${text})ORVAKSAMPLE\";\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
