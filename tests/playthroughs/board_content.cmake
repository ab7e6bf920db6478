# The content of the menu's playthroughs: the app's menu, and each game's movie file and icon in front of a plain
# board, which takes the game's place as the movie's main class.
#
#     cmake -DCONTENT=<content folder> -DBOARD=<board folder> -DOUT=<folder made> -P board_content.cmake
file(REMOVE_RECURSE ${OUT})
file(COPY ${CONTENT}/launcher DESTINATION ${OUT})
file(GLOB folders ${CONTENT}/*)
foreach(folder ${folders})
  if(NOT EXISTS ${folder}/movie.xml)
    continue()
  endif()
  file(READ ${folder}/movie.xml movie)
  if(NOT movie MATCHES "image_main/")
    continue()
  endif()
  get_filename_component(name ${folder} NAME)
  file(COPY ${BOARD}/ DESTINATION ${OUT}/${name})
  file(COPY ${folder}/art/icon.svg DESTINATION ${OUT}/${name}/art)
  string(REGEX REPLACE "main=\"[^\"]*\"" "main=\"Board\"" movie "${movie}")
  file(WRITE ${OUT}/${name}/movie.xml "${movie}")
endforeach()
