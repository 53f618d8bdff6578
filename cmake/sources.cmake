# The Qt-free sources, by layer, for the native build and the WebAssembly build (web/).
# core/ is the ground floor; the engines sit above it, one folder by what they compute:
#   creatures/  generation of frames and creatures (IV lists, PIDs and IVs, Chain Shiny, secret IDs)
#   searches/   searches over many seeds or PIDs (shiny, Restricted, start-up seeds, seed from IVs)
#   timing/     the clock and seeds (dates, delays, calibration, encounter checks)
#   pkm/        pkm records and the pattern check
# app/ (readers, control table, tools, headless form, command line) sits above the engines.
# `root` is the repository's top folder. Sets rng_core_sources, rng_engine_sources and
# rng_shell_sources (without the two mains).
set(rng_engine_folders creatures searches timing pkm)
file(GLOB rng_core_sources CONFIGURE_DEPENDS ${root}/core/*.cpp)
set(rng_engine_sources)
foreach(folder ${rng_engine_folders})
  file(GLOB folder_sources CONFIGURE_DEPENDS ${root}/${folder}/*.cpp)
  list(APPEND rng_engine_sources ${folder_sources})
endforeach()
file(GLOB rng_shell_sources CONFIGURE_DEPENDS ${root}/app/*.cpp ${root}/app/tools/*.cpp ${root}/app/cli/*.cpp
     ${root}/app/handlers/*.cpp)
list(REMOVE_ITEM rng_shell_sources ${root}/app/main.cpp ${root}/app/window_main.cpp)

# The English catalogue lang/en.po, made into a constant that core/lang.cpp includes, so every
# build (native and WebAssembly) carries the same catalogue. Call with the generated folder, then
# add ${generated}/catalogue_en.inc to the target that compiles core/.
function(rng_embed_catalogue generated)
  add_custom_command(OUTPUT ${generated}/catalogue_en.inc
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
                     COMMAND ${CMAKE_COMMAND} -DINPUT=${root}/lang/en.po -DOUTPUT=${generated}/catalogue_en.inc
                             -DNAME=kEnglishPo -P ${root}/cmake/embed_text.cmake
                     DEPENDS ${root}/lang/en.po ${root}/cmake/embed_text.cmake VERBATIM)
endfunction()

# The game tables data/*.tsv (written by scripts/gen-game-data), each made into a constant that
# creatures/game_data.cpp includes. Call with the generated folder and the name of a variable that
# receives the made files; add them to the target that compiles creatures/.
set(rng_game_tables species abilities static4 static3 diamond pearl platinum heartgold soulsilver ruby sapphire
    emerald firered leafgreen)
function(rng_embed_game_tables generated made)
  set(outputs)
  foreach(table ${rng_game_tables})
    add_custom_command(OUTPUT ${generated}/game_table_${table}.inc
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
                       COMMAND ${CMAKE_COMMAND} -DINPUT=${root}/data/${table}.tsv
                               -DOUTPUT=${generated}/game_table_${table}.inc -DNAME=kTable_${table}
                               -P ${root}/cmake/embed_text.cmake
                       DEPENDS ${root}/data/${table}.tsv ${root}/cmake/embed_text.cmake VERBATIM)
    list(APPEND outputs ${generated}/game_table_${table}.inc)
  endforeach()
  set(${made} ${outputs} PARENT_SCOPE)
endfunction()
