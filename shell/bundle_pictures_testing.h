#pragma once

// Empties every picture cache, so that one test process can run the program against several
// bundles. The program itself never forgets a picture.
void ForgetBundlePicturesForTesting();
