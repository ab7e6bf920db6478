# The build's settings: the ad units and every address that belongs to whoever publishes the app. The defaults
# reach nothing; set them for a release with -D on the first configure, or later in the cache, for instance
#
#   cmake -B build -DLARKSPIRE_BANNER_UNIT=house-app-1234567890123456/5555555555
#
# They reach the code as the constants of "app/settings.h", made from cmake/settings.h.in.

set(LARKSPIRE_BANNER_UNIT "house-app-0000000000000000/1000000001"
    CACHE STRING "Ad unit of the banner: the service's prefix for app units, the publisher's account, /, the unit")
set(LARKSPIRE_INTERSTITIAL_UNIT "house-app-0000000000000000/1000000002"
    CACHE STRING "Ad unit of the interstitial, in the same form as the banner's")
set(LARKSPIRE_PORTAL_ADDRESS "https://portal.example/" CACHE STRING "Where the games' portal links lead")
set(LARKSPIRE_SOCIAL_PAGE "https://social.example/portal" CACHE STRING "The portal's page on a social network")
set(LARKSPIRE_ANALYTICS_PROPERTY "property-0000000000" CACHE STRING "Property of the story game's analytics tracker")
set(LARKSPIRE_ADVERT_GAME "0000000000" CACHE STRING "The mall game's identifier at the web-game advert service")
set(LARKSPIRE_ADVERT_PUBLISHER "0000000000" CACHE STRING "The publisher's identifier at the web-game advert service")
set(LARKSPIRE_MALL_THUMBNAILS "1001 1002 1003 1004"
    CACHE STRING "Numbers of the four games that the mall game's thumbnails show, as the partner sites list them")

string(REPLACE " " ";" LARKSPIRE_MALL_THUMBNAIL_LIST "${LARKSPIRE_MALL_THUMBNAILS}")
list(LENGTH LARKSPIRE_MALL_THUMBNAIL_LIST thumbnails)
if(NOT thumbnails EQUAL 4)
  message(FATAL_ERROR "LARKSPIRE_MALL_THUMBNAILS must hold four numbers: '${LARKSPIRE_MALL_THUMBNAILS}'")
endif()
list(JOIN LARKSPIRE_MALL_THUMBNAIL_LIST "\", \"" LARKSPIRE_MALL_THUMBNAIL_TEXTS)

foreach(setting LARKSPIRE_BANNER_UNIT LARKSPIRE_INTERSTITIAL_UNIT LARKSPIRE_PORTAL_ADDRESS LARKSPIRE_SOCIAL_PAGE
                LARKSPIRE_ANALYTICS_PROPERTY LARKSPIRE_ADVERT_GAME LARKSPIRE_ADVERT_PUBLISHER LARKSPIRE_MALL_THUMBNAILS)
  if("${${setting}}" STREQUAL "" OR "${${setting}}" MATCHES "[\"\\\\\n]")
    message(FATAL_ERROR "${setting} must be a text without quotes, backslashes or line breaks: '${${setting}}'")
  endif()
endforeach()

set(LARKSPIRE_SETTINGS_DIR ${CMAKE_BINARY_DIR}/settings)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${LARKSPIRE_SETTINGS_DIR}/app/settings.h @ONLY)
