// The picture upload of PontixUtility, on the multipart body builder.
#include "Game/Network/Social/PontixUtility.h"

#include "Engine/Utility/AppSettings.h"
#include "Game/Network/HttpMultipart.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

void PontixUtility::upPhoto() {
    HttpMultipart* upload = HttpMultipart::create(uploadUrl(), &PontixUtility::finishUpPhoto);
    if (!upload) return;
    upload->addFormPart("act", "image");
    upload->addFormPart("appid", AppSettings::getInstance()->getString(AppSettings::kPontixAppId));
    upload->addFormPart("accessTok", accessToken);
    if (!upload->addImage("upload", kUploadPicture,
                          engine::FileUtils::getInstance()->fullPathForFilename(kUploadPicture))) {
        // Nothing worth sending: messages then go without a picture.
        engine::log("PontixUtility: no picture to upload");
        upload->removeFromParent();
        return;
    }
    upload->executeAsyncTask();
}
