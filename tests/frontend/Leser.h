#pragma once

class ILogik;

/// Makes every reading that a front end can make, as the screens of the `wer`-th manager would, and reads on in
/// what each reading gives.
void LiesAlles(ILogik& logik, int wer = 0);
