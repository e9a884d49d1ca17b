-- Bulk e-mail (admin mailings and school newsletters). A send is queued here,
-- one row per recipient, and delivered in the background by whichever server
-- instance claims the row first (see functions/bulkmail/BulkEmail.h).
-- Backend only: no policy, no grant; the tables hold addresses and files.

create table public.bulk_emails (
  id uuid primary key default gen_random_uuid(),
  sender_id uuid references public.profiles (id) on delete set null,
  subject text not null,
  body text not null,
  -- [{"filename", "contentType", "contentBase64"}], checked by the server function
  attachments jsonb not null default '[]',
  created_at timestamptz not null default now()
);

create table public.bulk_email_recipients (
  id bigserial primary key,
  bulk_email_id uuid not null references public.bulk_emails (id) on delete cascade,
  -- A deleted account gets nothing more.
  recipient_id uuid not null references public.profiles (id) on delete cascade,
  email text not null,
  -- queued: waits for next_attempt_at; sending: claimed by a server until
  -- next_attempt_at (then another may claim it again); sent; failed: given up.
  status text not null default 'queued' check (status in ('queued', 'sending', 'sent', 'failed')),
  attempts integer not null default 0,
  next_attempt_at timestamptz not null default now(),
  last_error text,
  sent_at timestamptz
);
create index bulk_email_recipients_due_idx on public.bulk_email_recipients (next_attempt_at, id)
  where status in ('queued', 'sending');
create index bulk_email_recipients_mail_idx on public.bulk_email_recipients (bulk_email_id);
create index bulk_email_recipients_recipient_idx on public.bulk_email_recipients (recipient_id);

alter table public.bulk_emails enable row level security;
alter table public.bulk_email_recipients enable row level security;
revoke all on public.bulk_emails, public.bulk_email_recipients from public, anon, authenticated;
revoke all on sequence public.bulk_email_recipients_id_seq from public, anon, authenticated;

-- Queues one mailing from p_caller to the segment and answers how many
-- recipients it reaches. Administrators reach the platform (optionally one
-- role and one tier) or one account; a school reaches only its own roster.
-- One message per address, however many accounts share it.
create function private.queue_bulk_email(p_caller uuid, p_subject text, p_body text, p_segment jsonb,
                                         p_attachments jsonb)
  returns integer
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  caller_role text;
  kind text := p_segment ->> 'type';
  segment_role text := nullif(p_segment ->> 'role', '');
  segment_tier text := nullif(p_segment ->> 'tier', '');
  single_user uuid;
  mail_id uuid;
  queued integer;
begin
  select role into caller_role from public.profiles where id = p_caller;
  if kind in ('platform', 'single_user') then
    if caller_role is distinct from 'admin' then
      raise exception 'Only administrators can do this.' using errcode = '42501';
    end if;
  elsif kind = 'school_members' then
    if caller_role is distinct from 'school' then
      raise exception 'Only a school can e-mail its members.' using errcode = '42501';
    end if;
  else
    raise exception 'Choose who should get this e-mail.' using errcode = '22023';
  end if;

  if kind = 'platform' then
    if segment_role is not null
       and segment_role not in ('student', 'teacher', 'parent', 'agent', 'school', 'admin') then
      raise exception 'Unknown role.' using errcode = '22023';
    end if;
    if segment_tier is not null and segment_tier not in ('free', 'bronze', 'silver', 'gold', 'platinum') then
      raise exception 'Unknown subscription tier.' using errcode = '22023';
    end if;
  elsif kind = 'single_user' then
    if coalesce(p_segment ->> 'userId', '')
       !~ '^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$' then
      raise exception 'Choose who should get this e-mail.' using errcode = '22023';
    end if;
    single_user := (p_segment ->> 'userId')::uuid;
    if not exists (select 1 from public.profiles where id = single_user) then
      raise exception 'That account no longer exists.' using errcode = 'P0002';
    end if;
  elsif coalesce(segment_role, '') not in ('all', 'teacher', 'student', 'parent') then
    raise exception 'Choose who should get this e-mail.' using errcode = '22023';
  end if;

  insert into public.bulk_emails (sender_id, subject, body, attachments)
  values (p_caller, p_subject, p_body, coalesce(p_attachments, '[]'))
  returning id into mail_id;

  insert into public.bulk_email_recipients (bulk_email_id, recipient_id, email)
  select distinct on (lower(p.email)) mail_id, p.id, p.email
    from public.profiles p
   where coalesce(p.email, '') like '_%@_%'
     and case kind
           when 'platform' then (segment_role is null or p.role = segment_role)
                                and (segment_tier is null or p.tier = segment_tier)
           when 'single_user' then p.id = single_user
           else exists (select 1 from public.school_members m
                         where m.school_id = p_caller and m.member_id = p.id
                           and (segment_role = 'all' or m.member_role = segment_role))
         end
   order by lower(p.email), p.id;
  get diagnostics queued = row_count;
  if queued = 0 then
    delete from public.bulk_emails where id = mail_id;
  end if;
  return queued;
end
$$;

-- Claims up to p_limit due recipients for one delivery round. Rows another
-- server holds are skipped, never waited for, so two servers never claim one
-- row; a claim lasts p_lease, after which a row whose server died is due again.
-- Rows already tried p_max_attempts times are given up instead.
create function private.claim_bulk_email(p_limit integer, p_lease interval, p_max_attempts integer)
  returns table (id bigint, bulk_email_id uuid, email text, attempts integer)
  language plpgsql volatile security definer
  set search_path = ''
as $$
begin
  update public.bulk_email_recipients r
     set status = 'failed', last_error = coalesce(r.last_error, 'no answer from the server that sent it')
   where r.id in (select q.id from public.bulk_email_recipients q
                   where q.status = 'sending' and q.next_attempt_at <= now() and q.attempts >= p_max_attempts
                   for update skip locked);
  return query
  with claimed as (
    update public.bulk_email_recipients r
       set status = 'sending', attempts = r.attempts + 1, next_attempt_at = now() + p_lease
     where r.id in (select q.id from public.bulk_email_recipients q
                     where q.status in ('queued', 'sending') and q.next_attempt_at <= now()
                       and q.attempts < p_max_attempts
                     order by q.next_attempt_at, q.id
                     limit p_limit
                     for update skip locked)
    returning r.id, r.bulk_email_id, r.email, r.attempts)
  select c.id, c.bulk_email_id, c.email, c.attempts from claimed c order by c.id;
end
$$;

revoke execute on function private.queue_bulk_email(uuid, text, text, jsonb, jsonb) from public;
revoke execute on function private.claim_bulk_email(integer, interval, integer) from public;
grant execute on function private.queue_bulk_email(uuid, text, text, jsonb, jsonb) to service_role;
grant execute on function private.claim_bulk_email(integer, interval, integer) to service_role;
