#include "shell/bundle_pictures.h"

#include <string>

#include "framework/files/folder_item.h"
#include "framework/runtime/exceptions.h"
#include "shell/bundle_pictures_testing.h"

namespace {

// A picture's file name and its cache slot; the slot is nil until a load stores a picture.
struct BundlePicture {
  explicit BundlePicture(const char* name) : fileName(name) {}
  const char* fileName;
  std::shared_ptr<fw::Picture> pic;
};

BundlePicture sky{"Sky.png"}, talvane{"Talvane.png"}, talvaneMask{"TalvaneMask.png"};
BundlePicture c1d{"C1D.png"}, c1w{"C1W.png"}, c2d{"C2D.png"}, c2w{"C2W.png"};
BundlePicture c3d{"C3D.png"}, c3w{"C3W.png"}, c4d{"C4D.png"}, c4w{"C4W.png"};

// The one procedure behind every accessor. A hit is the pointer test and the return; only a
// miss touches the file system, and a miss stores whatever it got, nil included.
std::shared_ptr<fw::Picture> Cached(BundlePicture& entry) {
  if (entry.pic) return entry.pic;
  std::shared_ptr<fw::FolderItem> resources = fw::GetApplicationBundleResources_();
  if (!resources) return entry.pic;
  std::shared_ptr<fw::FolderItem> file = resources->Child(entry.fileName);
  if (!file) {
    throw fw::NilObjectException(std::string("the picture file \"") + entry.fileName +
                                 "\" is not in " + resources->Path().string());
  }
  entry.pic = file->OpenAsPicture();
  return entry.pic;
}

}  // namespace

std::shared_ptr<fw::Picture> Sky() {
  return Cached(sky);
}
std::shared_ptr<fw::Picture> Talvane() {
  return Cached(talvane);
}
std::shared_ptr<fw::Picture> TalvaneMask() {
  return Cached(talvaneMask);
}
std::shared_ptr<fw::Picture> C1D() {
  return Cached(c1d);
}
std::shared_ptr<fw::Picture> C1W() {
  return Cached(c1w);
}
std::shared_ptr<fw::Picture> C2D() {
  return Cached(c2d);
}
std::shared_ptr<fw::Picture> C2W() {
  return Cached(c2w);
}
std::shared_ptr<fw::Picture> C3D() {
  return Cached(c3d);
}
std::shared_ptr<fw::Picture> C3W() {
  return Cached(c3w);
}
std::shared_ptr<fw::Picture> C4D() {
  return Cached(c4d);
}
std::shared_ptr<fw::Picture> C4W() {
  return Cached(c4w);
}

void ForgetBundlePicturesForTesting() {
  for (BundlePicture* entry :
       {&sky, &talvane, &talvaneMask, &c1d, &c1w, &c2d, &c2w, &c3d, &c3w, &c4d, &c4w}) {
    entry->pic.reset();
  }
}
