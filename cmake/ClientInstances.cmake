# The client and mod code is one body compiled twice, once per tab, into the
# namespaces Game1 and Game2. Every .cpp under client/, mod/ and app/instance/
# is part of both instances; adding a file there adds it to both.
#
# Generated client sources are appended to TWINTAB_CLIENT_GENERATED (a global
# property) by the tools that make them.

file(GLOB_RECURSE TWINTAB_CLIENT_SOURCES CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/client/*.cpp"
  "${CMAKE_SOURCE_DIR}/mod/*.cpp"
  "${CMAKE_SOURCE_DIR}/app/instance/*.cpp")

define_property(GLOBAL PROPERTY TWINTAB_CLIENT_GENERATED
  BRIEF_DOCS "Generated sources compiled into both client instances"
  FULL_DOCS "Generated sources compiled into both client instances")

# twintab_add_client_instances() creates game1 and game2 (static libraries)
# and their usage targets game1_api / game2_api, which carry the namespace
# definitions for code compiled against one instance (tests).
function(twintab_add_client_instances)
  get_property(generated GLOBAL PROPERTY TWINTAB_CLIENT_GENERATED)
  # Only the request builder reads the guest password setting.
  set_source_files_properties("${CMAKE_SOURCE_DIR}/client/net/Service.cpp" PROPERTIES
    COMPILE_DEFINITIONS "TWINTAB_GUEST_PASSWORD=\"${TWINTAB_GUEST_PASSWORD}\"")
  foreach(n 1 2)
    math(EXPR tab "${n} - 1")
    add_library(game${n}_api INTERFACE)
    target_compile_definitions(game${n}_api INTERFACE CLIENT_NS=Game${n} CLIENT_TAB=${tab})
    target_include_directories(game${n}_api INTERFACE
      "${CMAKE_SOURCE_DIR}" "${TWINTAB_GENERATED_DIR}/include")

    add_library(game${n} STATIC ${TWINTAB_CLIENT_SOURCES} ${generated})
    target_compile_definitions(game${n} PRIVATE CLIENT_NS=Game${n} CLIENT_TAB=${tab})
    target_include_directories(game${n} PUBLIC
      "${CMAKE_SOURCE_DIR}" "${TWINTAB_GENERATED_DIR}/include")
    target_link_libraries(game${n} PUBLIC
      twintab_host twintab_platform
      nlohmann_json::nlohmann_json PkgConfig::PCRE2 PkgConfig::SODIUM Threads::Threads)
    if(TWINTAB_UNITY)
      set_target_properties(game${n} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 24)
    endif()
    get_property(deps GLOBAL PROPERTY TWINTAB_CLIENT_GENERATED_DEPS)
    if(deps)
      add_dependencies(game${n} ${deps})
    endif()
  endforeach()
endfunction()
