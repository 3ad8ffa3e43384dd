# orv_add_program(NAME <exe name> SOURCES <.cpp and .rc files> [LIBS <libs>] [NOINSTALL])
# A GUI program of the suite: static runtime, the frame's Win32 layer, resources
# compiled by windres with the repository root and the generated artwork on the
# include path. Installed into dist/ unless NOINSTALL (test programs).
function(orv_add_program)
  cmake_parse_arguments(P "NOINSTALL;CONSOLE" "NAME" "SOURCES;LIBS" ${ARGN})
  if(P_CONSOLE)
    add_executable(${P_NAME} ${P_SOURCES})
  else()
    add_executable(${P_NAME} WIN32 ${P_SOURCES})
  endif()
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS} orv_frame_win)
  # windres reads the shared manifest and resources by name; CMake does not see those includes.
  foreach(source ${P_SOURCES})
    if(source MATCHES "\\.rc$")
      set_property(SOURCE ${source} APPEND PROPERTY OBJECT_DEPENDS ${PROJECT_SOURCE_DIR}/frame/res/app.manifest
                                                                   ${PROJECT_SOURCE_DIR}/frame/res/VersionInfo.rc
                                                                   ${PROJECT_SOURCE_DIR}/frame/res/About.rc)
    endif()
  endforeach()
  target_include_directories(${P_NAME} PRIVATE ${PROJECT_SOURCE_DIR} ${ORV_GEN_DIR}/art ${ORV_GEN_DIR})
  if(NOT P_NOINSTALL)
    install(TARGETS ${P_NAME} RUNTIME DESTINATION .)
  endif()
endfunction()
