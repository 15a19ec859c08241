// The first scene of every run, and the one that an expired login returns to. It brings the packs up to date,
// registers those that all screens need and hands over to the login. Whatever goes wrong on the way, the game
// goes on with the packs that the device has.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common.h"
#include "GLJson.h"
#include "PackDownload.h"

namespace vaskor {

class UpdateScene : public Layer {
public:
    static Ref<Scene> scene();

    /// The Java side is ready for the update service to be asked. From any thread.
    static void markResUpdateReady();

    /// Offers a newer version when the answer names one, then starts the pack check.
    void versionUpgrade(const http::Response& response);
    /// The names of the writable directory's entries.
    static std::vector<std::string> findAllRzp();

    void onEnter() override;

private:
    // The check
    void scheduleFileMd5();
    void fileMd5();
    static std::string getMd5FromJni(const std::string& pack);
    void awaitJavaSide();
    void requestFileList();
    void requestFinish(const http::Response& response);
    std::vector<PackDownload::Pack> outdatedPacks(JsonView files) const;

    // The download
    void addProgressDisplay();
    bool startDownload(std::vector<PackDownload::Pack> packs);
    void updateInfo();
    void showAdLayer();
    void showSlide(const std::string& name);
    void downloadChk();

    // The hand-over
    void loadMainRes();
    static void gotoLoginScene();

    Ref<Layer> slideLayer;
    Ref<Label> progressLabel;
    Ref<ProgressBar> cpt;
    /// The checksum of each pack on the device, by its name; empty where none could be had.
    std::map<std::string, std::string> localPackList;
    bool awaitsList_ = false;
    /// Shared with the worker thread, which may outlive the scene. Null while nothing is fetched.
    std::shared_ptr<PackDownload> download_;
};

/// Asks the activity for its trial purchase and logs the answer.
void testPay();

}  // namespace vaskor
