# Layers: each folder of platform/ and est03/ is a library target that may include only its own
# folder and the folders below it. Includes are written from the root of the tree
# ("platform/db/Query.h"), so each target gets an include root of its own in the build tree,
# ${CMAKE_BINARY_DIR}/layers/<target>/, holding at their root-relative paths links to the
# headers of exactly the folders it may include:
#
#   layers/est03_shell/platform/db/Query.h -> ${CMAKE_SOURCE_DIR}/platform/db/Query.h
#
# Headers are linked one by one into real folders, never a whole folder, so that a folder's
# subfolders stay out unless they are named themselves (platform/report does not bring
# platform/report/view). An include that climbs finds nothing and the compile fails.
#
#   vorna_layer(<target> <own folder>... ALLOWS <folder>...)
#
# A folder named that does not exist (yet) is skipped. The root is made afresh at every
# configure; a header added to a folder makes the next build configure again.

set(VORNA_LAYERS_ROOT ${CMAKE_BINARY_DIR}/layers)

# Makes <root>/<folder>/ with a link to each header of the source folder <folder>.
function(vorna_link_headers root folder)
  set(source ${CMAKE_SOURCE_DIR}/${folder})
  if(NOT IS_DIRECTORY ${source})
    return()
  endif()
  file(GLOB headers LIST_DIRECTORIES false CONFIGURE_DEPENDS ${source}/*.h)
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
endfunction()

function(vorna_layer target)
  cmake_parse_arguments(LAYER "" "" "ALLOWS" ${ARGN})
  if(NOT LAYER_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "vorna_layer(${target}): no folder of its own")
  endif()
  set(root ${VORNA_LAYERS_ROOT}/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS LAYER_UNPARSED_ARGUMENTS LAYER_ALLOWS)
    vorna_link_headers(${root} ${folder})
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
  # The public C headers include each other as "vorna/db.h".
  if("include/vorna" IN_LIST LAYER_ALLOWS OR "include/vorna" IN_LIST LAYER_UNPARSED_ARGUMENTS)
    target_include_directories(${target} PRIVATE ${root}/include)
  endif()
  # Window headers hold their generated Ui classes by value: the layers above that include
  # them find the generated headers too.
  target_include_directories(${target} INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/include)
  set_target_properties(${target} PROPERTIES
    VORNA_LAYER_FOLDERS "${LAYER_UNPARSED_ARGUMENTS}"
    VORNA_LAYER_ALLOWS "${LAYER_ALLOWS}")
  set_property(GLOBAL APPEND PROPERTY VORNA_LAYER_TARGETS ${target})
endfunction()

# A layer links only layers whose folders it may include: checked once every target exists.
function(vorna_check_layer_links)
  get_property(layers GLOBAL PROPERTY VORNA_LAYER_TARGETS)
  foreach(target IN LISTS layers)
    get_target_property(own ${target} VORNA_LAYER_FOLDERS)
    get_target_property(allows ${target} VORNA_LAYER_ALLOWS)
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(linked IN LISTS links)
      if(NOT TARGET ${linked} OR NOT linked IN_LIST layers)
        continue()
      endif()
      # A layer of several folders (the engine with its driver) is known by its first.
      get_target_property(folders ${linked} VORNA_LAYER_FOLDERS)
      list(GET folders 0 folder)
      if(NOT folder IN_LIST own AND NOT folder IN_LIST allows)
        message(FATAL_ERROR "${target} links ${linked}, whose folder ${folder} is not below it")
      endif()
    endforeach()
  endforeach()
endfunction()

# A source folder outside the layers (host, programs, tests, benchmarks) sees the whole tree.
macro(vorna_whole_tree)
  include_directories(${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/include)
endmacro()
