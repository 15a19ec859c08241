#include "UpdateScene.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include "GLRes.h"
#include "GLSys.h"
#include "GLThreadUtils.h"
#include "LoginSceneKpHub.h"
#include "Md5.h"
#include "Sheets.h"
#include "Shutdown.h"
#include "Widgets.h"
#include "engine/Audio.h"

namespace vaskor {
namespace {

constexpr Point kCheckLabelAt{320, 40};
constexpr Point kProgressBarAt{320, 50};
constexpr Point kProgressLabelAt{60, 90};

constexpr float kCheckDelay = 0.5f;
constexpr float kJavaSidePatience = 10;
constexpr float kInfoInterval = 1;
constexpr float kCompletionInterval = 0.2f;
constexpr float kSlideInterval = 6;
constexpr std::chrono::seconds kListConnectTimeout{1000};

constexpr int kSlideCount = 6;
constexpr int kHttpOk = 200;
constexpr int kMd5Digits = 32;
constexpr float kBytesPerMegabyte = 1024 * 1024;

constexpr const char* res_file[] = {
    "res.activity.rzp",  "res.ad.rzp",     "res.bag.rzp",     "res.base.rzp",   "res.card.rzp",
    "res.card.0.rzp",    "res.card.1.rzp", "res.data.rzp",    "res.effect.rzp", "res.equip.rzp",
    "res.explore.rzp",   "res.fight.rzp",  "res.friend.rzp",  "res.icon.rzp",   "res.icon.0.rzp",
    "res.icon.1.rzp",    "res.list.rzp",   "res.loading.rzp", "res.main.rzp",   "res.reg.rzp",
    "res.scene.rzp",     "res.shop.rzp",   "res.start.rzp",   "res.system.rzp", "res.team.rzp",
    "res.newplayer.rzp",
};

constexpr const char* kPreloadedEffects[] = {
    "e_in_explore.wav",
    "e_levelup.wav",
    "m_attatc_arrowmiss.wav",
    "m_attatc_arrow.wav",
    "m_attatc_battlelose.wav",
    "m_attatc_battlewin.wav",
    "m_attatc_formationin.wav",
    "m_attatc_formationout.wav",
    "m_attatc_misseffect.wav",
    "m_attatc_normalatt0.wav",
    "m_attatc_normalatt1.wav",
    "m_attatc_normalatt2.wav",
    "m_attatc_showbattlelabel.wav",
    "m_attatc_upeffect.wav",
    "m_flght_runstep0.wav",
    "m_flght_runstep1.wav",
    "m_attatc_herodead.wav",
    "skill_001.wav",
    "skill_002.wav",
    "skill_003.wav",
    "getequip.wav",
    "jump.wav",
    "m_attact_getitem.wav",
    "m_attact_getmoney.wav",
    "m_explore_bouns.wav",
    "m_explore_meetboss.wav",
    "m_main_drop.wav",
    "m_main_equip.wav",
    "m_main_fanpoint.wav",
    "m_main_money.wav",
    "m_main_useitem.wav",
};

// Both last from one pass to the next.
std::atomic<bool> resUpdateReady = false;
int adIndex = 1;

const ResetAtShutdown kReset{[] {
    resUpdateReady = false;
    adIndex = 1;
}};

}  // namespace

Ref<Scene> UpdateScene::scene() {
    auto scene = make<Scene>();
    scene->add(make<UpdateScene>())->scheduleFileMd5();
    return scene;
}

void UpdateScene::markResUpdateReady() {
    resUpdateReady = true;
}

void UpdateScene::onEnter() {
    Layer::onEnter();
    slideLayer = add(make<Layer>());
    showSlide("startbg.jpg");
    slideLayer->add(shadowLabel("正在检查资源文件", 24, kWhite, kLowerCentre), kCheckLabelAt);
}

// The check

void UpdateScene::versionUpgrade(const http::Response& response) {
    // A newer version would only be offered through a box that offers nothing, so the answer is not read.
    if (response.status == kHttpOk) scheduleFileMd5();
}

std::vector<std::string> UpdateScene::findAllRzp() {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(GLSys::getTempDir(), error)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

void UpdateScene::scheduleFileMd5() {
    scheduleOnce("fileMd5", kCheckDelay, &UpdateScene::fileMd5);
}

void UpdateScene::fileMd5() {
    if (GLSys::getDebug()) {
        loadMainRes();
        return gotoLoginScene();
    }
    const std::string tempDir = GLSys::getTempDir();
    for (const char* pack : res_file) {
        std::error_code error;
        const bool downloaded = std::filesystem::exists(tempDir + pack, error);
        localPackList[pack] = downloaded ? MD5_file(pack, kMd5Digits).value_or("") : getMd5FromJni(pack);
    }
    awaitJavaSide();
}

std::string UpdateScene::getMd5FromJni(const std::string& pack) {
    const auto md5 = GLSys::callActivity("getMd5ByFile", "(Ljava/lang/String;)Ljava/lang/String;", {pack});
    return md5 ? md5->text() : std::string();
}

void UpdateScene::awaitJavaSide() {
    if (resUpdateReady) return requestFileList();
    schedule("pollReady", 0, [this] {
        if (!resUpdateReady) return;
        unscheduleAll();
        requestFileList();
    });
    scheduleOnce("giveUp", kJavaSidePatience, [this] {
        log("The platform did not get ready; going on with the local packs");
        downloadChk();
    });
}

void UpdateScene::requestFileList() {
    awaitsList_ = true;
    http::send(
        {.url = GLSys::getResUpdateUrl(), .connectTimeout = kListConnectTimeout},
        [self = ref<UpdateScene>()](const http::Response& response) { self->requestFinish(response); });
    schedule("updateInfo", kInfoInterval, &UpdateScene::updateInfo);
    schedule("downloadChk", kCompletionInterval, &UpdateScene::downloadChk);
}

void UpdateScene::requestFinish(const http::Response& response) {
    awaitsList_ = false;
    const auto list = response.status == kHttpOk ? GLJson::tryParse(response.body) : std::nullopt;
    if (!list) {
        return log("No pack list (status {} {}); going on with the local packs", response.status,
                   response.error);
    }
    auto packs = outdatedPacks(JsonView(*list)["files"]);
    if (packs.empty()) return;

    addProgressDisplay();
    schedule("showAdLayer", kSlideInterval, &UpdateScene::showAdLayer);
    if (!startDownload(std::move(packs))) log("The download cannot start; going on with the local packs");
}

std::vector<PackDownload::Pack> UpdateScene::outdatedPacks(JsonView files) const {
    std::vector<PackDownload::Pack> packs;
    for (const JsonView file : files) {
        PackDownload::Pack pack{.filename = file["filename"].text(),
                                .md5 = file["md5"].text(),
                                .size = static_cast<std::uint64_t>(std::max(file["size"].integer(), 0))};
        const auto local = localPackList.find(pack.filename);
        const bool current = local != localPackList.end() && local->second == pack.md5;
        if (!current && PackDownload::isPackName(pack.filename)) packs.push_back(std::move(pack));
    }
    return packs;
}

// The download

void UpdateScene::addProgressDisplay() {
    showSlide("startbg.jpg");
    add(picture("process_bg.png"), kProgressBarAt, 2);
    cpt = add(progressBar("process_green.png"), kProgressBarAt, 3);
    progressLabel = add(label("下载资源....0%", 28), {.at = kProgressLabelAt, .anchor = kMiddleLeft});
}

bool UpdateScene::startDownload(std::vector<PackDownload::Pack> packs) {
    auto download =
        std::make_shared<PackDownload>(std::move(packs), GLSys::getDownloadUrl(), GLSys::getTempDir());
    const auto work = [download](const std::stop_token& stop) { download->downloadFile(stop); };
    if (GLThreadUtils::shareGLThreadUtils().start(work) != 0) return false;
    download_ = std::move(download);
    return true;
}

void UpdateScene::updateInfo() {
    if (!download_) return;
    const float done = static_cast<float>(download_->downloadedBytes()) / kBytesPerMegabyte;
    const float total = static_cast<float>(download_->totalBytes()) / kBytesPerMegabyte;
    // The sizes are only announced, so more than their sum may arrive.
    const int percent = static_cast<int>(std::min(percentOf(done, total), 100.0f));
    progressLabel->setText(fmt::format("资源下载中....{}% ({:.2f} MB/{:.2f} MB)", percent, done, total));
    cpt->setPercent(static_cast<float>(percent));
}

void UpdateScene::showAdLayer() {
    showSlide(fmt::format("ad{}.jpg", adIndex));
    adIndex = adIndex % kSlideCount + 1;
}

// A slide takes the place of the one before: piled up, a long download would add a full-screen picture to
// every frame's drawing each 6 s.
void UpdateScene::showSlide(const std::string& name) {
    slideLayer->removeAllChildren();
    slideLayer->add(picture(name), kScreenCentre);
}

void UpdateScene::downloadChk() {
    if (awaitsList_ || (download_ && download_->isDownloading())) return;
    unscheduleAll();
    loadMainRes();
    gotoLoginScene();
}

// The hand-over

void UpdateScene::loadMainRes() {
    // An earlier pass of this run may still hold the replaced files open.
    if (download_) GLRes::reset();

    loadSheet("res.loading");
    loadSheet("res.base");
    GLRes::loadPlist("res.titletips.plist", "res.titletips.png");
    loadSheet("res.list");
    GLRes::loadRes("res.equip.rzp");
    for (const char* effect : kPreloadedEffects) audio::preloadEffect(effect);
}

void UpdateScene::gotoLoginScene() {
    log("goto login");
    director().replaceScene(LoginSceneKpHub::scene());
}

void testPay() {
    if (const auto answer = GLSys::callActivity("buyItem", "()Ljava/lang/String;")) {
        log("java buyItem return : {}", answer->text());
    }
}

}  // namespace vaskor
