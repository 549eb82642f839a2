/*
 * Runs bundle, content, picture and plain request tasks against a scripted network and checks what
 * they ask, store and report. A bundle download takes two steps: a question to the download
 * server, whose JSON answer names an address, then a fetch of the file from there. Failures leave
 * a tag on the task and lead to a retry after a growing wait. Tasks of one group run one after
 * another, so a task that fails or is destroyed must make way for the next.
 */
#include "framework/helpers/analytics_helper.h"
#include "framework/helpers/loader_helper.h"
#include "framework/localization/localization_helper.h"
#include "framework/tasks/asset_bundle_task.h"
#include "framework/tasks/content_task.h"
#include "framework/tasks/image_task.h"
#include "framework/tasks/request_task.h"
#include "support/content_test.h"

namespace Lumbrix {
namespace {

using Platform::HttpRequest;
using Platform::HttpResponse;
using ::testing::ElementsAre;

const std::string kConfigPath = Channel::BundlePath("config.assetbundle");

class TasksTest : public ContentTest {
 protected:
  // A download server that gives `answer` to the question, and `file` at any other address.
  void Serve(std::string answer, std::string file) {
    // Captures copies because the script is called long after Serve has returned. The status is
    // 200 in every case, so a bad answer can be told only by its content.
    host.network().SetScript([=](const HttpRequest& request) {
      return HttpResponse{200, request.Host() == "quindle.invalid" ? answer : file};
    });
  }
  void ServeFile(std::string file) { Serve(R"({"Url": "https://files.example.com/f"})", file); }
};

TEST_F(TasksTest, QuestionSaysWhoAsks) {
  AssetBundleTask::Create(kConfigPath, DownloadStyle::kDownload);
  // The first wait is 15 s, so after 16 s request 1 is the retry, and its ___tag header reports in
  // Base64 how the first attempt failed.
  RunFor(16);
  const HttpRequest retry = host.network().requests().at(1);
  EXPECT_EQ(retry.url, "https://quindle.invalid/download/Vantry-GooglePlay/config.assetbundle");
  EXPECT_EQ(retry.headers, (Platform::HttpFields{{"___did", host.device().unique_id},
                                                 {"___pid", AnalyticsHelper::GetDataHashCode()},
                                                 {"___pf", "Linux"},
                                                 {"___cv", host.device().app_version},
                                                 {"___sv", "1"},
                                                 {"___aid", "Quindle"},
                                                 {"___pp", "0"},
                                                 {"___tag", "Y29ubmVjdCBlcnJvcg=="}}));
}

TEST_F(TasksTest, EachKindOfBadAnswerHasItsTagAndNothingButHttpIsFetched) {
  // What does not parse as JSON counts as a connection error, while JSON without a usable Url
  // counts as a refusal. The last answer is good, but the file behind it is no bundle.
  const std::map<std::string, std::string> tags{
      {"", "connect error"},
      {"<html>", "connect error"},
      {"[]", "shield user"},
      {R"({"Url": ""})", "shield user"},
      {R"({"Url": "file:///etc/passwd"})", "Only http and https addresses are supported"},
      {R"({"Url": "http://files.example.com/f"})", "decompress error"}};
  const Asset<Bundle> loaded = LoaderHelper::FindBundle(kConfigPath);
  for (const auto& [answer, tag] : tags) {
    Serve(answer, "garbage");
    const auto task = AssetBundleTask::Create(kConfigPath, DownloadStyle::kDownload);
    Step(10);
    EXPECT_EQ(task->Tag(), tag) << answer;
    // Without this the next round could be handed the same task, with the old tag on it.
    task->node().Destroy();
  }
  // None of the failed downloads may displace the bundle that was loaded before.
  EXPECT_EQ(LoaderHelper::FindBundle(kConfigPath), loaded);
}

TEST_F(TasksTest, WaitsGrowToFiveMinutesAndStayThere) {
  const auto task = AssetBundleTask::Create(kConfigPath, DownloadStyle::kRead);
  // Each call moves on to the next wait. The values fit 12 plus a power of three: 12 + 3 = 15, 12
  // + 9 = 21, up to 12 + 243 = 255. The next would be 12 + 729 = 741 and is cut to 300.
  for (const double seconds : {15, 21, 39, 93, 255}) {
    EXPECT_EQ(task->GetWaitForSeconds().seconds, seconds);
  }
  // A power of three this high exceeds what a double can hold, so the limit has to survive that as
  // well.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(task->GetWaitForSeconds().seconds, 300);
  // Lets the read run, after which the waits start over.
  Step();
  EXPECT_EQ(task->GetWaitForSeconds().seconds, 15);
}

TEST_F(TasksTest, DownloadReplacesTheTextsEvenWhenItCannotBeStored) {
  EXPECT_EQ(Localize("numbers_days", 2), "2 days");
  // A plain file at the folder's path makes storing fail, so the new text can come only from the
  // downloaded bytes in memory.
  FileHelper::SaveText(Channel::kBundleRoot, "a file where the folder should be");
  ServeFile(ZipBytes({{"normal_regions/english.json", R"({"numbers_days": "{0} suns"})"}}));
  const auto task = AssetBundleTask::Create(kConfigPath, DownloadStyle::kDownload);
  Step(10);
  EXPECT_EQ(Localize("numbers_days", 2), "2 suns");
  EXPECT_FALSE(task->IsStored());
}

TEST_F(TasksTest, DamagedDownloadFallsBackToTheShippedBundle) {
  // Unloaded first, so that the text found at the end must come from this task.
  LoaderHelper::UnloadAsset("config.assetbundle");
  // Forty bytes cut off the directory that a zip file keeps at its end.
  FileHelper::SaveText(kConfigPath, ZipBytes({{"a.txt", "text"}}).substr(0, 40));
  AssetBundleTask::Create(kConfigPath, DownloadStyle::kReadOrDownload);
  Step();
  EXPECT_TRUE(LoaderHelper::TryGetText("languages.json"));
}

TEST_F(TasksTest, PathThatLeadsOutIsRefusedWithoutHoldingUpTheGroup) {
  ServeFile(ZipBytes({{"a.txt", "text"}}));
  for (const char* path : {"/tmp/a.assetbundle", "Vantry-GooglePlay/../a.assetbundle"}) {
    AssetBundleTask::Create(path, DownloadStyle::kDownload);
  }
  const auto good = AssetBundleTask::Create("b.assetbundle", DownloadStyle::kDownload);
  Step(10);
  EXPECT_TRUE(good->IsStored());
  // The question and the file of the good task; the two refused paths send nothing.
  EXPECT_EQ(host.network().requests().size(), 2u);
  EXPECT_FALSE(LoaderHelper::FindBundle("a.assetbundle"));
}

TEST_F(TasksTest, BundleTaskIsReusedWhileItsBundleIsLoaded) {
  const auto create = [] { return AssetBundleTask::Create(kConfigPath, DownloadStyle::kRead); };
  const auto task = create();
  std::vector<bool> results;
  const auto listener = [&](BaseTask&, const Asset<Bundle>& bundle) {
    results.push_back(!!bundle);
  };
  create()->AddListener(listener);
  Step();
  create()->AddListener(listener);
  // The first listener gets the bundle from the read. The one added after the read is called
  // without a further step and gets an empty asset.
  EXPECT_THAT(results, ElementsAre(true, false));
  LoaderHelper::UnloadAsset("config.assetbundle");
  EXPECT_NE(create(), task);
}

TEST_F(TasksTest, ContentIsHeardFromTheDeviceAndThenFromTheServer) {
  FileHelper::SaveText("news.txt", "old");
  Serve(R"({"url": "https://files.example.com/f"})", "new");
  std::vector<std::string> heard;
  ContentTask::Create("news.txt", DownloadStyle::kReadAndDownload)
      ->AddListener([&](BaseTask&, const auto& text) { heard.push_back(text.value()); });
  Step(10);
  EXPECT_THAT(heard, ElementsAre("old", "new"));
  // The download reaches the listener but does not overwrite the file it was read from.
  EXPECT_EQ(FileHelper::ReadText("news.txt"), "old");
}

TEST_F(TasksTest, PictureIsCachedUnderAPlainNameAndFetchedAgainOnlyWhenThatIsDamaged) {
  // The picture's address is not the question's host, so it gets the file straight away.
  Serve("", LoaderHelper::GetText("icon_booster_coins.png").value());
  const auto requests_after_fetch = [&] {
    Restart();
    const auto task =
        ImageTask::Create("http://example.com/???", "pictures");  // Base64 has a slash
    Step(5);
    EXPECT_EQ(task->State(), TaskState::kCompleted);
    // The count runs on across restarts: one fetch, a second after the damage, and none once the
    // cache is whole again.
    return host.network().requests().size();
  };
  EXPECT_EQ(requests_after_fetch(), 1u);
  // Finding the file directly in this folder shows that the slash in the Base64 name did not turn
  // into a subfolder.
  FileHelper::SaveText(FileHelper::GetFiles("Caches/Images").at(0), "damaged");
  EXPECT_EQ(requests_after_fetch(), 2u);
  EXPECT_EQ(requests_after_fetch(), 2u);
}

// Takes the callback by value, so that it lives in the coroutine's frame across the wait.
Routine TakeASecond(std::function<void(std::any)> done) {
  co_await Seconds(1);
  done(true);
}

TEST_F(TasksTest, GroupRunsOneAtATimeAndGoesOnWhenOneIsEnded) {
  const auto first = RequestTask::Create("first", &TakeASecond, "chores");
  const auto second = RequestTask::Create("second", &TakeASecond, "chores");
  const auto third = RequestTask::Create("third", &TakeASecond, "chores");
  RunFor(1.5);
  EXPECT_THAT((std::array{first->State(), second->State(), third->State()}),
              ElementsAre(TaskState::kCompleted, TaskState::kRunning, TaskState::kReady));
  second->node().Destroy();
  // The second task had half a second left. Were that still waited out, the third would end 1.5 s
  // from here, too late for this check.
  RunFor(1.2);
  EXPECT_EQ(third->State(), TaskState::kCompleted);
}

}  // namespace
}  // namespace Lumbrix
