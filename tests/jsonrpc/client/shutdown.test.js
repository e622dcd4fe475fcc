// The server ends with 0 when its input ends, also in the middle of a
// message, and answers bad frames without the client library's help.
'use strict';

const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startServer, exitWithin, decodeFrames, frame, waitFor } = require('./server');

test('closing the input ends the server with 0', async () => {
  const server = startServer();
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/echo","params":1}'));
  await waitFor(() => decodeFrames(server.raw).length === 1, 10000, 'the echo');
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('closing the input inside a body ends the server with 0', async () => {
  const server = startServer();
  server.child.stdin.write('Content-Length: 100\r\n\r\n{"jsonrpc":"2.0",');
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
  assert.match(server.stderr, /inside a message/);
});

test('closing the input while a request runs ends the server with 0', async () => {
  const server = startServer();
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/sleep"}'));
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('raw frames: bad headers, bad JSON and huge lengths get -32700 and decoding goes on', async () => {
  const server = startServer();
  const inputs = [
    'Bad header line\r\n\r\n',
    frame('{"jsonrpc": "2.0", "id": '),
    'Content-Length: 1073741824\r\n\r\n{}',
  ];
  let expected = 0;
  for (const [i, input] of inputs.entries()) {
    server.child.stdin.write(input);
    server.child.stdin.write(frame(JSON.stringify({ jsonrpc: '2.0', id: 100 + i, method: 'test/echo', params: i })));
    expected += 2;
    await waitFor(() => decodeFrames(server.raw).length === expected, 10000, `the answers to input ${i}`);
    const [error, echo] = decodeFrames(server.raw).slice(expected - 2);
    assert.equal(error.id, null);
    assert.equal(error.error.code, -32700);
    assert.deepEqual(echo, { jsonrpc: '2.0', id: 100 + i, result: i });
  }
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

function peakResidentBytes(server) {
  const status = require('node:fs').readFileSync(`/proc/${server.child.pid}/status`, 'utf8');
  return Number(/VmHWM:\s+(\d+) kB/.exec(status)[1]) * 1024;
}

test('raw frames: a 2 MB batch is refused with one -32600 and memory stays small', async () => {
  const server = startServer();
  // A million elements: more than a batch may hold. Run all at once they
  // once took some 600 MB; refused, the parsed batch is all there is.
  const batch = `[${Array(1000000).fill('0').join(',')}]`;
  server.child.stdin.write(frame(batch));
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/echo","params":"after"}'));
  await waitFor(() => decodeFrames(server.raw).some((m) => m.id === 1), 30000, 'the echo after the batch');
  const answers = decodeFrames(server.raw);
  assert.equal(answers.length, 2);
  assert.equal(answers[0].id, null);
  assert.equal(answers[0].error.code, -32600);
  assert.deepEqual(answers[1], { jsonrpc: '2.0', id: 1, result: 'after' });
  assert.ok(peakResidentBytes(server) < 150 * 1024 * 1024, `peak ${peakResidentBytes(server)} bytes`);
  server.child.stdin.end();
  const { code } = await exitWithin(server, 10000);
  assert.equal(code, 0, server.stderr);
});

test('a closed output is a logged write failure, not SIGPIPE', async () => {
  const server = startServer();
  server.child.stdout.destroy();
  server.child.stdin.write(frame('{"jsonrpc":"2.0","id":1,"method":"test/echo","params":1}'));
  await waitFor(() => server.stderr.includes('Failed to write message'), 10000, 'the write failure');
  server.child.stdin.end();
  const { code, signal } = await exitWithin(server, 10000);
  assert.equal(signal, null);
  assert.equal(code, 0, server.stderr);
});
