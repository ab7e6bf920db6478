#pragma once

#include "puppet/puppet.h"

namespace puppet {

/// The app's own launcher, games, package reader and renderer, for a screen of this size.
AppParts appParts(runtime::Size screen);

} // namespace puppet
