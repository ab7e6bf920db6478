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

foreach(setting LARKSPIRE_BANNER_UNIT LARKSPIRE_INTERSTITIAL_UNIT LARKSPIRE_PORTAL_ADDRESS)
  if("${${setting}}" STREQUAL "" OR "${${setting}}" MATCHES "[\"\\\\\n]")
    message(FATAL_ERROR "${setting} must be a text without quotes, backslashes or line breaks: '${${setting}}'")
  endif()
endforeach()

set(LARKSPIRE_SETTINGS_DIR ${CMAKE_BINARY_DIR}/settings)
configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.h.in ${LARKSPIRE_SETTINGS_DIR}/app/settings.h @ONLY)
