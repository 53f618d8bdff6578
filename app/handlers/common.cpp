#include "app/handlers/common.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "app/readers.h"
#include "core/format.h"
#include "core/lang.h"
#include "creatures/iv_list.h"
#include "timing/date_seed.h"

namespace app {

std::array<std::string, 6> NowFieldTexts() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return engine::DateFieldTexts(local);
}


// As the user can act on it.
std::string SystemErrorText(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return rng::Tr("書き込みの許可がありません");
    case EROFS:
      return rng::Tr("読み取り専用の場所です");
    case ENOSPC:
    case EDQUOT:
      return rng::Tr("ディスクの空きがありません");
    case EFBIG:
      return rng::Tr("ファイルが大きすぎます");
    case EISDIR:
      return rng::Tr("同じ名前のフォルダがあります");
    case EEXIST:
      return rng::Tr("同じ名前のファイルでないもの（パイプなど）があります");
    case ENOENT:
    case ENOTDIR:
      return rng::Tr("フォルダがありません");
    case ENAMETOOLONG:
      return rng::Tr("名前が長すぎます");
    case EMFILE:
    case ENFILE:
      return rng::Tr("開いているファイルが多すぎます");
    case EIO:
      return rng::Tr("ディスクの読み書きでエラーが起きました");
    case EBUSY:
    case ETXTBSY:
      return rng::Tr("別のアプリケーションが使っています。閉じてから再度試してみてください");
    case 0:
      return rng::Tr("理由はわかりません");
    default: {
      return rng::Format(rng::Tr("システムのエラー %d（%s）"), error, std::strerror(error));
    }
  }
}

std::string FileFailureText(const rng::FileFailure& failure) {
  const std::string reason = SystemErrorText(failure.error);
  if (failure.step == rng::FileFailure::Step::Create)
    return rng::Format(rng::Tr(kCannotCreateOutput), failure.name.c_str(),
                       failure.folder.c_str(), reason.c_str());
  return rng::Format(rng::Tr(kWriteFailed), failure.name.c_str(),
                     failure.folder.c_str(), reason.c_str());
}

void ReportFileFailure(Form& f, const rng::OutputFolder& folder, std::string_view memo) {
  f.FileFailed(FileFailureText(folder.Failure().value_or(rng::FileFailure{})), memo);
}

void ShowWriterEnd(Form& f, std::string_view memo, const rng::OutputFolder& folder, engine::ListEnd end) {
  switch (end) {
    case engine::ListEnd::CannotCreate:
    case engine::ListEnd::WriteFailed:
      ReportFileFailure(f, folder);
      break;
    case engine::ListEnd::Stopped:
      f.MemoAppend(memo, kStopped);
      break;
    case engine::ListEnd::Done:
      break;
  }
}

rng::Ivs ReadIvs(Form& f, const std::array<Field, 6>& fields) {
  rng::Ivs ivs;
  ivs.hp = ReadField(f, fields[0]);
  ivs.atk = ReadField(f, fields[1]);
  ivs.def = ReadField(f, fields[2]);
  // The fields come in packing order, so 素早 is read fourth, before 特攻 and 特防.
  ivs.spe = ReadField(f, fields[3]);
  ivs.spa = ReadField(f, fields[4]);
  ivs.spd = ReadField(f, fields[5]);
  return ivs;
}

}  // namespace app
