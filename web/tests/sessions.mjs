// The pages a test file opens, each checked at the end of the file's tests for script errors (and
// refused requests) and then closed.
import assert from 'node:assert/strict';
import { after } from 'node:test';
import { openPage } from './browser.mjs';

// A function that opens a page (with openPage's options) and keeps it for the check after the
// file's last test.
export function pageSessions() {
  const sessions = [];
  after(async () => {
    for (const s of sessions) {
      assert.deepEqual(s.errors, [], 'no script error and no refused request on the pages');
      await s.close();
    }
  });
  return async (options) => {
    const s = await openPage(options);
    sessions.push(s);
    return s;
  };
}

// The check and close of a file's one page, if it was opened.
export async function closeSession(session) {
  if (!session) return;
  assert.deepEqual(session.errors, [], 'no script error on the page');
  await session.close();
}
