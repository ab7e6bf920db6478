#pragma once

#include "runtime/services/ad_service.h"
#include "runtime/services/application.h"
#include "runtime/services/audio_out.h"
#include "runtime/services/browser.h"
#include "runtime/services/context_menu.h"
#include "runtime/services/http.h"
#include "runtime/services/imaging.h"
#include "runtime/services/package.h"
#include "runtime/services/printer.h"
#include "runtime/services/save_dialog.h"
#include "runtime/services/web_game_ads.h"
#include "runtime/services/web_pictures.h"

namespace runtime {

/// All that the runtime asks of the device. Each interface is also its own silent stand-in, so a device gives only
/// what it has. Every call is made, and every answer is expected, on the thread that runs the games.
struct Services {
    std::shared_ptr<Application> application = std::make_shared<Application>();
    std::shared_ptr<Package> package = std::make_shared<Package>();
    std::shared_ptr<AudioOut> audio = std::make_shared<AudioOut>();
    std::shared_ptr<Imaging> imaging = std::make_shared<Imaging>();
    std::shared_ptr<SaveDialog> saveDialog = std::make_shared<SaveDialog>();
    std::shared_ptr<Printer> printer = std::make_shared<Printer>();
    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
    std::shared_ptr<AdService> ads = std::make_shared<AdService>();
    std::shared_ptr<Http> http = std::make_shared<Http>();
    std::shared_ptr<WebPictures> webPictures = std::make_shared<WebPictures>();
    std::shared_ptr<WebGameAds> webGameAds = std::make_shared<WebGameAds>();
    std::shared_ptr<ContextMenu> contextMenu = std::make_shared<ContextMenu>();
};

} // namespace runtime
