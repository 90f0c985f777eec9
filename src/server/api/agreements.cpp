/*
 * Builds the two legal pages, each holding the same text in four languages one below the other.
 * The handlers at the end pair a title and a list for each language, `Page` wraps each pair in a
 * section, and `frame` puts the sections into one HTML document. Nothing is read from the request
 * or the database, so the answer is the same for each caller. A change of meaning has to be made
 * in all four versions of a text.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "server/api/handlers.h"

namespace server {
namespace {

// This is a format string: {0} takes the window's title and {1} the sections, so each brace of the
// style sheet is doubled to come out single. The literal opens right at the doctype, with no line
// break before it.
constexpr std::string_view frame = R"(<!doctype html>
<html lang="zh-Hans">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title>
<style>
body {{ max-width: 42em; margin: 2em auto; padding: 0 1.2em; font: 17px/1.7 sans-serif; color: #17323f; background: #f3fafc }}
h1 {{ color: #14789e; font-size: 1.6em }}
li {{ margin: .5em 0 }}
section + section {{ margin-top: 2.5em; border-top: 1px solid #b9d9e4 }}
</style>
{1}</html>
)";

// The lists go into `Page` as arguments, not as format strings, so a brace in them would need no
// doubling. Some statements describe behaviour found elsewhere: the label for guests, for example,
// is the one that `RunClearUI` writes as `fastUser`. Change such code and these texts together.
constexpr std::string_view privacyChinese = R"(
<li><b>账号。</b>注册后，服务器保存你的用户名、昵称、一个随机编号，以及密码和登录凭证的散列值。密码和凭证本身不会保存。
<li><b>地图。</b>上传后，服务器保存地图文件、截图、名称和上传时间；已登录时还有你当时的昵称和账号编号。这些内容所有人可见。昵称起初与用户名相同。
<li><b>游玩。</b>点赞、下载和通关只计总数，不记录是谁。每张地图的最快用时与该玩家的昵称一同公开，游客显示为“匿名”。
<li><b>云存档。</b>登录期间，游戏会上传你的进度存档。服务器只保留最新的一份，其他玩家无法读取。
<li><b>不保存的内容。</b>本服务不保存邮箱、电话、位置、设备标识或网络地址。运营者的网络设备可能另有访问日志。
<li><b>保存在哪里。</b>未设置服务器时，以上内容都只在你自己的设备上；否则由该服务器的运营者保管。
<li><b>删除。</b>登录后上传的地图，可在“我的”中连同文件一起删除。如需删除账号、云存档或以游客身份上传的地图，请联系运营者。
)";

// Has the same seven items in the same order as the other three versions, which makes them easy to
// compare.
constexpr std::string_view privacyTraditional = R"(
<li><b>帳號。</b>註冊後，伺服器保存你的使用者名稱、名字、一個隨機編號，以及密碼和登入憑證的雜湊值。密碼和憑證本身不會保存。
<li><b>地圖。</b>上傳後，伺服器保存地圖檔案、截圖、名稱和上傳時間；已登入時還有你當時的名字和帳號編號。這些內容所有人可見。名字起初與使用者名稱相同。
<li><b>遊玩。</b>按讚、下載和通關只計總數，不記錄是誰。每張地圖的最快用時與該玩家的名字一同公開，訪客顯示為「匿名」。
<li><b>雲端存檔。</b>登入期間，遊戲會上傳你的進度存檔。伺服器只保留最新的一份，其他玩家無法讀取。
<li><b>不保存的內容。</b>本服務不保存電子郵件、電話、位置、裝置識別碼或網路位址。營運者的網路設備可能另有存取紀錄。
<li><b>保存在哪裡。</b>未設定伺服器時，以上內容都只在你自己的裝置上；否則由該伺服器的營運者保管。
<li><b>刪除。</b>登入後上傳的地圖，可在「我的」中連同檔案一起刪除。如需刪除帳號、雲端存檔或以訪客身分上傳的地圖，請聯絡營運者。
)";

// The lines may be wrapped here because HTML shows a line break inside a sentence as a space. The
// Chinese and Japanese items each stay on one line, since there such a space could show between
// two characters.
constexpr std::string_view privacyEnglish = R"(
<li><b>Account.</b> When you register, the server keeps your username, your display name, a random id, and hashes
of your password and login tokens. It never keeps the password or the tokens themselves.
<li><b>Maps.</b> When you upload, it keeps the map's file, picture, name and time of upload, and, if you are signed
in, your account's id and its display name at that time. Everyone can see these. Your display name starts as your
username.
<li><b>Play.</b> Likes, downloads and clears are only counted; who made them is not recorded. Each map's fastest
time is shown with its player's display name, or as anonymous for a guest.
<li><b>Cloud save.</b> While you are signed in, the game uploads your progress file. Only the latest is kept, and
no other player can read it.
<li><b>What is not kept.</b> This service keeps no e-mail address, phone number, location, device identifier or
network address. The operator's network equipment may have access logs of its own.
<li><b>Where.</b> With no server set, all of this stays on your own device. Otherwise that server's operator holds it.
<li><b>Deleting.</b> You can delete a map that you uploaded while signed in, with its files, from your own list.
To remove an account, a cloud save or a guest's map, ask the operator.
)";

constexpr std::string_view privacyJapanese = R"(
<li><b>アカウント。</b>登録すると、サーバーはユーザー名、表示される名前、ランダムな番号、パスワードとログイン用トークンのハッシュ値を保存します。パスワードやトークンそのものは保存しません。
<li><b>マップ。</b>アップロードすると、マップのファイル、画像、名前、アップロード日時を保存します。ログイン中なら、そのときの名前とアカウントの番号も保存します。これらは誰でも見られます。名前は最初はユーザー名と同じです。
<li><b>プレイ。</b>いいね、ダウンロード、クリアは回数だけを数え、誰によるものかは記録しません。各マップの最速タイムはそのプレイヤーの名前とともに公開され、ゲストは「匿名」と表示されます。
<li><b>クラウドセーブ。</b>ログイン中は、ゲームが進行状況のセーブファイルをアップロードします。保存されるのは最新の一つだけで、ほかのプレイヤーは読めません。
<li><b>保存しないもの。</b>このサービスはメールアドレス、電話番号、位置情報、端末の識別子、ネットワークアドレスを保存しません。運営者のネットワーク機器には、別にアクセスログが残ることがあります。
<li><b>保存場所。</b>サーバーを設定していなければ、これらはすべてあなたの端末の中だけにあります。設定していれば、そのサーバーの運営者が管理します。
<li><b>削除。</b>ログインしてアップロードしたマップは、「マイマップ」からファイルごと削除できます。アカウント、クラウドセーブ、ゲストとしてアップロードしたマップの削除は、運営者にご連絡ください。
)";

// The first item mirrors the handlers: `UploadMap` accepts a caller without an account, while
// `DeleteMap` goes through `SignedIn`. The link in the last item is relative, so from
// /legal/pub-term-user it leads to /legal/pub-term; moving either route breaks it.
constexpr std::string_view termsChinese = R"(
<li>不注册也可以游玩和上传地图。以游客身份上传的地图不属于任何账号，不能自行删除，也不会获得叶子奖励。
<li>请只上传你自己的作品。上传即表示允许本服务保存并展示它，并允许其他玩家下载游玩。删除地图不会收回已下载的副本。
<li>地图、截图和名字不得违法、侵权或骚扰他人。请勿伪造点赞或成绩。运营者可以移除违规的内容和账号。
<li>请妥善保管密码：我们不收集邮箱，忘记的密码无法找回。
<li>本服务按现状提供，可能中断或停止。你的草稿和进度始终保存在自己的设备上。
<li>服务器保存你的账号、上传的地图、最快用时和云存档，详见<a href="pub-term">隐私政策</a>。
)";

constexpr std::string_view termsTraditional = R"(
<li>不註冊也可以遊玩和上傳地圖。以訪客身分上傳的地圖不屬於任何帳號，不能自行刪除，也不會獲得葉子獎勵。
<li>請只上傳你自己的作品。上傳即表示允許本服務保存並展示它，並允許其他玩家下載遊玩。刪除地圖不會收回已下載的副本。
<li>地圖、截圖和名字不得違法、侵權或騷擾他人。請勿偽造按讚或成績。營運者可以移除違規的內容和帳號。
<li>請妥善保管密碼：我們不收集電子郵件，忘記的密碼無法找回。
<li>本服務按現狀提供，可能中斷或停止。你的草稿和進度始終保存在自己的裝置上。
<li>伺服器保存你的帳號、上傳的地圖、最快用時和雲端存檔，詳見<a href="pub-term">隱私權政策</a>。
)";

// Quotes may stand in the raw literal, as in the link, but a closing parenthesis directly followed
// by a double quote would end it.
constexpr std::string_view termsEnglish = R"(
<li>You can play and upload without an account. A guest's map belongs to no account: you cannot delete it, and it
earns no leaves.
<li>Upload only your own work. By uploading it you let this service keep and show it, and let other players download
and play it. Deleting a map does not recall the copies already downloaded.
<li>Maps, pictures and names must not break the law, infringe rights or harass anyone. Do not fake likes or times.
The operator may remove content and accounts that break these rules.
<li>Keep your password safe. We collect no e-mail address, so a forgotten password cannot be recovered.
<li>The service is offered as it is, and may pause or end. Your drafts and progress always stay on your own device.
<li>The server keeps your account, uploaded maps, fastest times and cloud save, as the
<a href="pub-term">privacy policy</a> sets out.
)";

constexpr std::string_view termsJapanese = R"(
<li>アカウントがなくても、遊ぶこともマップをアップロードすることもできます。ゲストとしてアップロードしたマップはどのアカウントにも属さず、自分では削除できず、葉ももらえません。
<li>アップロードするのは自分の作品だけにしてください。アップロードすると、このサービスがそれを保存して公開し、ほかのプレイヤーがダウンロードして遊ぶことを認めたことになります。マップを削除しても、すでにダウンロードされたものは取り消せません。
<li>マップ、画像、名前は、法律に反したり、権利を侵したり、人を傷つけたりするものであってはなりません。いいねやタイムを偽らないでください。運営者は規則に反する内容やアカウントを削除できます。
<li>パスワードは大切に保管してください。メールアドレスを集めていないため、忘れたパスワードは取り戻せません。
<li>このサービスは現状のまま提供され、中断や終了することがあります。下書きと進行状況は、いつもあなたの端末に残ります。
<li>サーバーはアカウント、アップロードしたマップ、最速タイム、クラウドセーブを保存します。詳しくは<a href="pub-term">プライバシーポリシー</a>をご覧ください。
)";

/// A title and its list, in one language.
struct Part {
    // The section then gets no language attribute of its own and takes zh-Hans from the root
    // element in `frame`.
    std::string_view lang;  ///< Empty for the page's own language.
    std::string_view title;
    // Holds bare list items, since `Page` adds the list element around them. The text is inserted
    // without escaping, so it must already be valid HTML.
    std::string_view list;
};

/// The page's own language comes first, then the others in the order given. The window's title is the first
/// part's with the English one.
Response Page(const std::array<Part, 4>& parts) {
    std::string sections;
    for (const Part& part : parts) {
        // The leading space belongs to the attribute: "ja" gives a section tag with lang="ja", and
        // an empty value leaves the tag plain.
        const std::string lang = part.lang.empty() ? "" : fmt::format(" lang=\"{}\"", part.lang);
        sections += fmt::format("<section{}><h1>{}</h1><ul>{}</ul></section>\n", lang, part.title, part.list);
    }
    // One part must have the language "en", as in both calls below, because its title is read
    // straight from the iterator found here.
    const auto english = std::ranges::find(parts, std::string_view("en"), &Part::lang);
    return {.contentType = "text/html; charset=utf-8",
            .body = fmt::format(frame, fmt::format("{} · {}", parts[0].title, english->title), sections)};
}

}  // namespace

// The first part has an empty language because `frame` already declares the page as zh-Hans;
// another language in first place would need a change there too.
Response PrivacyTerms(const Call&) {
    return Page({{{"", "澄渊隐私政策", privacyChinese},
                  {"zh-Hant", "澄淵隱私權政策", privacyTraditional},
                  {"en", "Clearwell Privacy Policy", privacyEnglish},
                  {"ja", "澄淵 プライバシーポリシー", privacyJapanese}}});
}

Response UserTerms(const Call&) {
    return Page({{{"", "澄渊用户协议", termsChinese},
                  {"zh-Hant", "澄淵使用者條款", termsTraditional},
                  {"en", "Clearwell Terms of Use", termsEnglish},
                  {"ja", "澄淵 利用規約", termsJapanese}}});
}

}  // namespace server
