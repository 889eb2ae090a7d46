// The picture upload of PontixUtility, on the multipart body builder.
#include "Game/Network/Social/PontixUtility.h"

#include "Engine/Utility/AppSettings.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#if __has_include("Game/Network/HttpMultipart.h")
#include "Game/Network/HttpMultipart.h"

void PontixUtility::upPhoto() {
    HttpMultipart* upload = HttpMultipart::create(uploadUrl(), &PontixUtility::finishUpPhoto);
    if (!upload) return;
    upload->addFormPart("act", "image");
    upload->addFormPart("appid", AppSettings::getInstance()->getString(AppSettings::kPontixAppId));
    upload->addFormPart("accessTok", accessToken);
    upload->addImage("upload", kUploadPicture, engine::FileUtils::getInstance()->fullPathForFilename(kUploadPicture));
    upload->executeAsyncTask();
}
#else
// Built without the multipart body builder: no upload, so friend messages go without a picture.
void PontixUtility::upPhoto() { engine::log("PontixUtility: no multipart builder, the picture is not uploaded"); }
#endif
